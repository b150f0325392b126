// The web build in Debian's chromium at a phone's shape with touch: the way from the logo into
// the setup menu, the store across a reload, the turn screen in portrait, a hidden page, and
// offline play after the first visit. The game's state is read from its trace on the console.
// Screenshots of each step go to SHOTS (printed).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { launch, serve, phoneContext, phonePage, phone } from "./browser.mjs";

const site = process.env.SITE;
const shots = process.env.SHOTS || join(process.cwd(), "screenshots");
mkdirSync(shots, { recursive: true });
console.log(`screenshots: ${shots}`);
let browser, server, origin;

before(async () => {
  ({ server, origin } = await serve(site));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

const traced = "/?args=--trace%20-";
// A point of the 1280 x 720 reference screen (from the top left) on the phone's canvas.
const at = (x, y) => [x * phone.width / 1280, y * phone.height / 720];

test("the logo leads to Home, and a tap on Play to the setup menu", async () => {
  const context = await phoneContext(browser);
  const page = await phonePage(context);
  await page.goto(origin + traced);
  await page.waitForLine(/^F\d+ scene Logo$/);
  await page.screenshot({ path: join(shots, "1-logo.png") });
  await page.waitForLine(/^F\d+ scene Home$/);
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(shots, "2-home.png") });
  await page.touchscreen.tap(...at(640, 436));
  await page.waitForLine(/^F\d+ scene Course$/);
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(shots, "3-setup.png") });
  await context.close();
});

test("the store is written back to IndexedDB and read again after a reload", async () => {
  const context = await phoneContext(browser);
  const page = await phonePage(context);
  await page.goto(origin + traced);
  await page.waitForLine(/^F\d+ scene Home$/);
  await page.waitForTimeout(300);
  // The sound button: the choice is stored.
  await page.touchscreen.tap(...at(479, 606));
  await page.waitForLine(/^F\d+ prefs soundImag Off$/);
  // The write-back is asynchronous: give it a moment, then start afresh.
  await page.waitForTimeout(1000);
  await page.reload();
  const stored = await page.waitForFunction(() => {
    try { return window.FS && FS.readFile("/store/fairway/prefs.json", { encoding: "utf8" }); }
    catch { return false; }
  }, null, { timeout: 30000 });
  assert.match(await stored.jsonValue(), /"soundImag": ?"Off"/);
  await context.close();
});

test("in portrait the page shows the turn screen and no frame runs; landscape goes on", async () => {
  const context = await phoneContext(browser, { viewport: { width: phone.height, height: phone.width } });
  const page = await phonePage(context);
  await page.goto(origin + traced);
  await page.waitForLine(/^F\d+ scene Logo$/);
  await page.waitForTimeout(4000);
  assert.equal(await page.isVisible("#turn"), true);
  await page.screenshot({ path: join(shots, "4-portrait.png") });
  assert.equal(page.lines.some((line) => / scene Home$/.test(line)), false,
               "the logo does not go on while the phone stands upright");
  await page.setViewportSize(phone);
  assert.equal(await page.isVisible("#turn"), false);
  await page.waitForLine(/^F\d+ scene Home$/);
  await context.close();
});

test("a hidden page runs no frames and goes on when shown again", async () => {
  const context = await phoneContext(browser);
  const page = await phonePage(context);
  await page.goto(origin + traced);
  await page.waitForLine(/^F\d+ scene Logo$/);
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { value, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: value ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  await page.waitForTimeout(4000);
  assert.equal(page.lines.some((line) => / scene Home$/.test(line)), false);
  await setHidden(false);
  await page.waitForLine(/^F\d+ scene Home$/);
  await page.screenshot({ path: join(shots, "5-shown-again.png") });
  await context.close();
});

test("after the first visit the game plays offline", async () => {
  const context = await phoneContext(browser);
  const page = await phonePage(context);
  await page.goto(origin + traced);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
                             navigator.serviceWorker.ready.then(() => true), null, { timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForLine(/^F\d+ scene Logo$/);
  await page.waitForTimeout(1500);
  await context.setOffline(true);
  await page.reload();
  await page.waitForLine(/^F\d+ scene Home$/, 60000);
  await page.screenshot({ path: join(shots, "6-offline.png") });
  await context.close();
});
