// Downloads against a local server: a whole body, an error status, a connection cut mid-body, a
// body over the cap and an address of another scheme; Base64 decoding; the atomic file write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/net/AtomicFile.h"
#include "engine/net/Base64.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/LocalHttpServer.h"

namespace {

using Engine::HttpClient;
using NetTests::LocalHttpServer;

// Drives HttpClient::Get against a LocalHttpServer running in the same process, then checks Base64
// decoding and the file writer on their own. The first two tests walk tables of cases, with
// SCOPED_TRACE naming the row that failed. The file test works in a temporary folder that it
// clears before and after use.
TEST(HttpClientTest, OnlyAWholeBodyWithASuccessStatusIsOk) {
  LocalHttpServer server;
  server.Set("/ok", {200, "hello", -1});
  server.Set("/gone", {404, "missing", -1});
  // The header announces 5000 bytes, but the connection closes after 100.
  server.Set("/cut", {200, std::string(5000, 'x'), 100});
  server.Set("/big", {200, std::string(4096, 'y'), -1});
  struct Case {
    std::string url;
    bool ok;
    std::string body;
    // Text that the error must contain; an empty one accepts whatever message comes.
    std::string error;
  };
  const Case cases[] = {
      {server.Url("/ok"), true, "hello", ""},
      {server.Url("/gone"), false, "", "HTTP 404"},
      {server.Url("/cut"), false, "", ""},
      {server.Url("/big"), false, "", "larger than 1024"},
      {"file:///etc/hostname", false, "", "only http and https"},
  };
  Engine::HttpOptions options;
  options.timeoutSeconds = 5;
  // /big has 4096 bytes, four times this cap, so its error must name the limit.
  options.maxBodyBytes = 1024;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const Engine::HttpResponse response = HttpClient::Get(c.url, options);
    EXPECT_EQ(response.ok, c.ok) << response.error;
    // For a failed case this demands an empty body, so neither an error page nor the first part of
    // a cut download reaches the caller.
    EXPECT_EQ(response.body, c.body);
    if (!c.ok) {
      // Needed as well as the search below, because searching for an empty text succeeds even in
      // an empty message.
      EXPECT_FALSE(response.error.empty());
      EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
    }
  }
}

TEST(HttpClientTest, Base64DecodesTheStandardAlphabetAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    bool valid;
    std::string bytes;
  };
  // Four characters carry 24 bits, so TWFu gives three bytes, and each = at the end takes one
  // away. Line breaks are skipped. Refused are an incomplete group, data after padding, padding at
  // the start, and characters outside the alphabet, such as the - of the URL variant.
  const Case cases[] = {
      {"", true, ""},
      {"TWFu", true, "Man"},
      {"TWE=", true, "Ma"},
      {"TQ==", true, "M"},
      {"TW\nFu\r\n", true, "Man"},
      {"+/+/", true, std::string("\xfb\xff\xbf", 3)},
      {"TWF", false, ""},
      {"TQ=x", false, ""},
      {"=QQQ", false, ""},
      {"TW-u", false, ""},
      {"<html>", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto decoded = Engine::DecodeBase64(c.text);
    // ASSERT ends the test on a mismatch, so the dereference below is reached only when there is a
    // value.
    ASSERT_EQ(decoded.has_value(), c.valid);
    if (c.valid) {
      EXPECT_EQ(*decoded, c.bytes);
    }
  }
}

TEST(HttpClientTest, AnAtomicWriteReplacesTheFileWholeOrLeavesIt) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gg-atomic-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const std::filesystem::path file = folder / "VideoAd.mp4";
  // The folder was just removed, so this first write must also create it. An empty string means
  // success.
  ASSERT_EQ(Engine::WriteFileAtomically(file, "first"), "");
  ASSERT_EQ(Engine::WriteFileAtomically(file, "second"), "");
  auto read = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(), "second");
  // A target that cannot be replaced (a folder in its place) fails and leaves no stray file.
  const std::filesystem::path blocked = folder / "blocked";
  // The subfolder makes the blocked target non-empty, so a plain removal could not clear the way
  // for the file either.
  std::filesystem::create_directories(blocked / "inside");
  EXPECT_NE(Engine::WriteFileAtomically(blocked, "x"), "");
  int entries = 0;
  // Only direct children are listed: VideoAd.mp4 and blocked make two, and blocked/inside is not
  // counted.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 2) << "a temporary file was left behind";
  EXPECT_EQ(read(), "second");
  std::filesystem::remove_all(folder);
}

}  // namespace
