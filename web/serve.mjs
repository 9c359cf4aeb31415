#!/usr/bin/env node
// Serves the built page (build/web) to a browser: `node web/serve.mjs [--all-interfaces]
// [--port N] [--root DIR]`. It listens on 127.0.0.1 unless told to listen on every interface,
// which lets a phone on the same network play, and prints the addresses to open. Only files
// inside the root are served, and nothing is cached, so a rebuilt page is seen on reload.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".png": "image/png",
};

// Starts serving `root`; resolves to the listening server (its port may have been 0: any).
export function serve({ root, host = "127.0.0.1", port = 8080 }) {
  const base = resolve(root);
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
      const file = normalize(join(base, path.endsWith("/") ? path + "index.html" : path));
      if (file !== base && !file.startsWith(base + sep)) throw Object.assign(new Error(), { code: "ENOENT" });
      if (!(await stat(file)).isFile()) throw Object.assign(new Error(), { code: "ENOENT" });
      const body = await readFile(file);
      response.writeHead(200, {
        "Content-Type": TYPES[extname(file)] ?? "application/octet-stream",
        "Cache-Control": "no-store",
      });
      response.end(request.method === "HEAD" ? undefined : body);
    } catch (error) {
      const missing = error.code === "ENOENT" || error.code === "ENOTDIR" || error instanceof URIError;
      response.writeHead(missing ? 404 : 500, { "Content-Type": "text/plain" });
      response.end(missing ? "not found\n" : "server error\n");
    }
  });
  return new Promise((resolveServer, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => resolveServer(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const value = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
  };
  const all = args.includes("--all-interfaces");
  const root = value("--root", join(fileURLToPath(new URL("..", import.meta.url)), "build", "web"));
  const port = Number(value("--port", "8080"));
  const server = await serve({ root, host: all ? "0.0.0.0" : "127.0.0.1", port });
  const listening = server.address().port;
  console.log(`Glyph Gauntlet: http://127.0.0.1:${listening}/`);
  if (all) {
    for (const addresses of Object.values(networkInterfaces())) {
      for (const a of addresses ?? []) {
        if (a.family === "IPv4" && !a.internal) console.log(`  on this network: http://${a.address}:${listening}/`);
      }
    }
  }
  console.log("(Ctrl-C stops it)");
}
