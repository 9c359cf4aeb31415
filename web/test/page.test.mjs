// The browser build in headless Chromium: the page served from build/web on loopback, loaded,
// tapped and played, its canvas read back, reloaded. Run: node --test web/test/page.test.mjs (scripts/web-deps
// installs playwright-core into build/web-node; Chromium is Debian's, found on PATH or in
// $CHROMIUM). Console errors fail every case.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { serve } from "../serve.mjs";
import { decodePng, distinctColours, shareDiffering } from "./png.mjs";

const repo = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const pageDir = process.env.GG_WEB_DIR ?? join(repo, "build", "web");
const require = createRequire(join(process.env.GG_WEB_NODE ?? join(repo, "build", "web-node"), "x.js"));
const { chromium } = require("playwright-core");

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

let server;
let browser;
let base;

before(async () => {
  assert.ok(existsSync(join(pageDir, "glyph-gauntlet.wasm")), `no page in ${pageDir}: make web`);
  server = await serve({ root: pageDir, port: 0 });
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: findChromium(),
    args: ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run", "--disable-quic"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A phone held upright (small, so software GL keeps up), with touch.
async function openPhone(init) {
  const context = await browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
  });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const console = [];
  page.on("console", (m) => console.push({ type: m.type(), text: m.text() }));
  page.on("pageerror", (e) => console.push({ type: "error", text: String(e) }));
  const errors = () => console.filter((m) => m.type === "error").map((m) => m.text);
  return { context, page, console, errors };
}

const state = (page) =>
  page.evaluate(() => (typeof Module !== "undefined" ? Module.state() : {}));

// Polls the page's state until `ok` holds; fails with the last state after `seconds`.
async function waitFor(page, what, ok, seconds = 120) {
  const end = Date.now() + seconds * 1000;
  let last = {};
  while (Date.now() < end) {
    last = await state(page);
    if (last.error) assert.fail(`the page stopped: ${last.error}`);
    if (ok(last)) return last;
    await page.waitForTimeout(100);
  }
  assert.fail(`${what}: not within ${seconds} s (last state ${JSON.stringify(last)})`);
}

const shot = async (page) => decodePng(await page.locator("#canvas").screenshot());

// Waits until the page has written everything to the browser's storage.
const saved = (page) =>
  page.waitForFunction(() => !Module.ggSaving && !Module.ggSaveAgain, null, { timeout: 10000 });

test("a tap starts the lobby, a round is played and shown to its result, and a reload keeps the progress", async () => {
  const { context, page, console: lines, errors } = await openPhone();
  // What the tournament did, told on the page's console (the demo load asks for it).
  const told = () => lines.filter((m) => m.text.startsWith("| ")).map((m) => m.text).slice(-40).join("\n");
  const loadStarted = Date.now();
  await page.goto(`${base}?seed=7`);
  let s = await waitFor(page, "the lobby's first frames", (x) => x.frames > 5 && x.phase === "LobbyWelcome");
  console.log(`# first frame ${Math.round(s.firstFrameMs)} ms after load (test's clock: ${Date.now() - loadStarted} ms to the lobby)`);
  await page.waitForTimeout(1500);  // the welcome screen's animation
  const lobby = await shot(page);
  assert.ok(distinctColours(lobby) > 40, "the lobby is drawn, not a flat frame");
  const launches = s.launches;

  // A finger on the canvas reaches the game: the tap starts the search.
  await page.touchscreen.tap(180, 320);
  await waitFor(page, "the search after the tap", (x) => x.phase === "LobbySearch", 20);

  // The demo player plays the round with strokes through the same input (same storage).
  await page.goto(`${base}?demo&seed=7&commentary`);
  await waitFor(page, "the round", (x) => x.phase === "MiniGame", 180);
  await page.waitForTimeout(3000);
  const round = await shot(page);
  assert.ok(distinctColours(round) > 40, "the round is drawn");
  assert.ok(shareDiffering(lobby, round) > 0.05, "the round looks unlike the lobby");
  s = await waitFor(page, "the round's result", (x) => x.phase === "MiniGameWin" || x.phase === "MiniGameDefeat", 240);
  await page.waitForTimeout(1500);
  const result = await shot(page);
  assert.ok(shareDiffering(round, result) > 0.02, "the result screen is shown over the round");
  console.log(`# race frame, game logic in the page: ${s.raceStepMs.toFixed(3)} ms mean over ${s.raceSteps} frames`);

  // Past the result (coins claimed), what is saved survives a reload.
  s = await waitFor(page, "the result claimed", (x) => !["MiniGame", "MiniGameWin", "MiniGameDefeat"].includes(x.phase), 120);
  const events = await page.evaluate(() => Module._gg_stored_events());
  await saved(page);
  const before = await state(page);
  console.log(`# saved before the reload: ${before.coins} coins, level ${before.level}, ${events} events`);
  assert.ok(before.coins > 0 || before.level > 0, `the round's coins or level were saved; the tournament:\n${told()}`);
  assert.ok(events > 0, "the analytics events are in the page's store");
  await page.goto(`${base}?seed=7`);
  const reloaded = await waitFor(page, "the reloaded lobby", (x) => x.frames > 2 && x.phase === "LobbyWelcome");
  assert.equal(reloaded.persistent, true);
  assert.equal(reloaded.coins, before.coins, "coins kept");
  assert.equal(reloaded.level, before.level, "progress kept");
  assert.equal(reloaded.launches, launches + 2, "each load counted once");
  assert.ok((await page.evaluate(() => Module._gg_stored_events())) >= events, "events kept");
  assert.deepEqual(errors(), []);
  await context.close();
});

test("a browser that refuses storage still plays, from defaults, saying so once", async () => {
  const { context, page, console, errors } = await openPhone(() => {
    Object.defineProperty(window, "indexedDB", { value: undefined });
  });
  await page.goto(`${base}?seed=3`);
  const s = await waitFor(page, "the lobby", (x) => x.frames > 5 && x.phase === "LobbyWelcome");
  assert.equal(s.persistent, false);
  assert.equal(s.coins, 0);
  const lines = console.filter((m) => m.text.startsWith("storage:"));
  assert.equal(lines.length, 1, JSON.stringify(lines));
  assert.deepEqual(errors(), []);
  await context.close();
});
