// Serves the built site: node serve.mjs SITE [PORT] [HOST]. Right content types, the
// precompressed copies (.br, .gz) where the browser takes them, no caching of the page's own
// files by the browser (the service worker keeps the offline copy). Prints the addresses.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".ico": "image/x-icon", ".txt": "text/plain; charset=utf-8",
};

export function startServer(site, port = 8080, host = "0.0.0.0", options = {}) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://localhost");
    let path = normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, "");
    if (path.endsWith("/")) path += "index.html";
    const file = join(site, path);
    if (!file.startsWith(site)) { response.writeHead(403).end(); return; }
    const accepted = String(request.headers["accept-encoding"] || "");
    const headers = { "Content-Type": types[extname(file)] || "application/octet-stream",
                      "Cache-Control": "no-cache", "Vary": "Accept-Encoding" };
    for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
      if (!accepted.includes(encoding)) continue;
      try {
        const body = await readFile(file + suffix);
        headers["Content-Encoding"] = encoding;
        headers["Content-Length"] = body.length;
        response.writeHead(200, headers).end(body);
        return;
      } catch { /* no compressed copy: the plain file */ }
    }
    try {
      if (!(await stat(file)).isFile()) throw new Error("not a file");
      const body = await readFile(file);
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
    }
    if (options.log) options.log(request.url);
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const site = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  await startServer(site, port, process.argv[4] || "0.0.0.0");
  console.log(`Fairway is served from ${site}:`);
  console.log(`  on this machine:      http://127.0.0.1:${port}/ (offline play works here)`);
  for (const addresses of Object.values(networkInterfaces())) {
    for (const address of addresses || []) {
      if (address.family === "IPv4" && !address.internal)
        console.log(`  a phone on this network: http://${address.address}:${port}/`);
    }
  }
}
