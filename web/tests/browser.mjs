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
  // Touches through the browser's own input (DevTools protocol): the page sees real touch
  // events, one finger. The mouse's are the browser's own too.
  const devtools = await context.newCDPSession(page);
  const touch = (type, points) => devtools.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map(([x, y]) => ({ x, y, id: 0 })) });
  const pointers = {
    touch: { down: (at) => touch("touchStart", [at]), move: (at) => touch("touchMove", [at]),
             up: () => touch("touchEnd", []) },
    mouse: { down: async ([x, y]) => { await page.mouse.move(x, y); await page.mouse.down(); },
             move: ([x, y]) => page.mouse.move(x, y), up: () => page.mouse.up() },
  };
  page.control = async (name, timeout = 30000) => {
    const handle = await page.waitForFunction((wanted) => window.Module && Module.locateControl &&
      Module.locateControl(wanted), name, { timeout });
    const at = await handle.jsonValue();
    return [at.x, at.y];
  };
  // Presses the control with a finger (or `by` "mouse"), holds it for `milliseconds`, lets go.
  page.holdControl = async (name, milliseconds, by = "touch") => {
    const at = await page.control(name);
    await pointers[by].down(at);
    await page.waitForTimeout(milliseconds);
    await pointers[by].up();
  };
  page.tapControl = (name, by = "touch") => page.holdControl(name, 60, by);
  // Presses the control, moves by (dx, dy) page pixels in `steps`, lets go.
  page.dragControl = async (name, dx, dy, { steps = 10, by = "touch" } = {}) => {
    const [x, y] = await page.control(name);
    await pointers[by].down([x, y]);
    for (let i = 1; i <= steps; ++i) {
      await page.waitForTimeout(30);
      await pointers[by].move([x + dx * i / steps, y + dy * i / steps]);
    }
    await pointers[by].up();
  };
  // Like the script's `until`: each line is matched once, from just after the last match.
  let read = 0;
  page.waitForLine = async (wanted, timeout = 60000) => {
    const start = Date.now();
    for (;;) {
      for (; read < lines.length; ++read) {
        const line = lines[read];
        if (typeof wanted === "string" ? line === wanted : wanted.test(line)) {
          ++read;
          return line;
        }
      }
      if (Date.now() - start > timeout) throw new Error(`no console line ${wanted} within ${timeout} ms; scenes: ${lines.filter((l) => / scene /.test(l)).join(", ")}; last lines:\n${lines.slice(-15).join("\n")}`);
      await page.waitForTimeout(100);
    }
  };
  return page;
}

export async function phoneContext(browser, options = {}) {
  return browser.newContext({ viewport: options.viewport || phone, isMobile: true, hasTouch: true,
                              deviceScaleFactor: options.deviceScaleFactor || 1 });
}
