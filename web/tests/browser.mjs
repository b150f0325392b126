// Starts Debian's chromium through playwright-core at a phone's shape (915 x 412 landscape,
// touch), on the site served from this machine.
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { startServer } from "./serve.mjs";

export const phone = { width: 915, height: 412 };

export function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try { return execFileSync("which", [name], { encoding: "utf8" }).trim(); } catch { /* next */ }
  }
  throw new Error("no chromium on PATH (scripts/web.sh installs Debian's)");
}

export async function launch(extraArgs = []) {
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                "--ignore-gpu-blocklist", ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

export async function serve(site) {
  const server = await startServer(site, 0, "127.0.0.1");
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

// A page at the phone's shape whose console lines are kept, in order.
export async function phonePage(context) {
  const page = await context.newPage();
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push("page error: " + error.message));
  page.lines = lines;
  page.waitForLine = async (wanted, timeout = 60000) => {
    const start = Date.now();
    for (;;) {
      const found = lines.find((line) => (typeof wanted === "string" ? line === wanted : wanted.test(line)));
      if (found) return found;
      if (Date.now() - start > timeout) throw new Error(`no console line ${wanted} within ${timeout} ms; last lines:\n${lines.slice(-15).join("\n")}`);
      await page.waitForTimeout(100);
    }
  };
  return page;
}

export async function phoneContext(browser, options = {}) {
  return browser.newContext({ viewport: options.viewport || phone, isMobile: true, hasTouch: true,
                              deviceScaleFactor: options.deviceScaleFactor || 1 });
}
