// The web build in Debian's chromium at a phone's shape with touch: the way from the logo into
// the setup menu and a hole, shots by touch and by mouse, the pause by the back gesture and by
// the keyboard, the store across a reload, the turn screen in portrait, the sound unlocked by
// the first tap and stopped on a hidden page, and offline play after the first visit. The game's
// state is read from its trace on the console. Screenshots of each step go to SHOTS (printed).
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
// Adverts that load at once, as headless runs have them (the page's own default paces them).
const tracedQuickAds = "/?args=--trace%20-%20--ads%20test";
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

// Taps the control if it shows (after a moment to come up); whether it did.
async function tapIfShown(page, name, by = "touch") {
  await page.waitForTimeout(700);
  const shown = await page.evaluate((wanted) => Module.locateControl(wanted) !== null, name);
  if (shown) await page.tapControl(name, by);
  return shown;
}

// Menus offer adverts at their breaks: closes whichever shows (the card's close control).
async function dismissAdverts(page) {
  for (let i = 0; i < 3 && (await tapIfShown(page, "AdClose")); ++i) {}
}

test("setup into a hole, a shot by touch that flies, the pause by the back gesture, a shot by mouse, the pause by Escape", async () => {
  const context = await phoneContext(browser);
  const page = await phonePage(context);
  await page.goto(origin + tracedQuickAds);
  await page.waitForLine("Change the Scene..");
  await page.tapControl("SceneChange2");
  await page.waitForLine(/^F\d+ scene Course$/);
  // The back gesture leaves the setup menu for Home; Play comes back to it.
  await page.waitForTimeout(300);
  await page.goBack();
  await page.waitForLine(/^F\d+ scene Home$/);
  await page.tapControl("SceneChange2");
  await page.waitForLine(/^F\d+ scene Course$/);
  await tapIfShown(page, "popupClose");
  await page.tapControl("Select1");
  await page.waitForLine("cnfrm1");
  await page.tapControl("Select_Weather");
  await dismissAdverts(page);
  await page.tapControl("Rainy");
  await dismissAdverts(page);
  await page.tapControl("Select_GolfCource");
  await dismissAdverts(page);
  await page.tapControl("Golfcource_2");
  await page.waitForLine("golf2 True");
  await page.screenshot({ path: join(shots, "7-setup-chosen.png") });
  await page.tapControl("Next");
  await page.waitForLine(/^F\d+ scene Mode2$/, 120000);
  await page.waitForLine(/^Shot ShotText \(Text\)$/, 60000);
  // Closing the instructions brings up the hole's advert; the hole opens behind it.
  await page.tapControl("CloseInstruct");
  await dismissAdverts(page);
  await page.waitForLine("isinst True");
  await page.waitForLine("Meadows");
  // The opening (the hole's banner) takes about six seconds before the controls show.
  await page.control("ShotButton", 60000);
  await page.screenshot({ path: join(shots, "8-hole.png") });
  await page.dragControl("Arrow", 60, 0);
  await page.holdControl("ShotButton", 700);
  await page.waitForLine("pointerUp False");
  await page.waitForLine(/^(F\d+ text ShotText 6|shot 6)$/, 30000);
  await page.waitForTimeout(1200);
  await page.screenshot({ path: join(shots, "9-ball-flying.png") });
  await page.waitForLine(/Grounded/, 60000);
  // The back gesture pauses the hole; Continue goes on.
  await page.goBack();
  await page.waitForLine(/^F\d+ timescale 0$/);
  await page.screenshot({ path: join(shots, "10-paused.png") });
  await page.tapControl("Continue");
  await page.waitForLine(/^F\d+ timescale 1$/);
  // The next shot by mouse (its help closed by mouse first, when it shows): the arrow dragged,
  // the shot button held and let go.
  await tapIfShown(page, "CloseHelp", "mouse");
  await page.control("ShotButton", 60000);
  await page.dragControl("Arrow", -60, 0, { by: "mouse" });
  // The arrow took the press and turned with the drag.
  await page.waitForLine("Downnnnn");
  await page.waitForLine(/^MousePOs /);
  await page.holdControl("ShotButton", 700, "mouse");
  await page.waitForLine(/^(F\d+ text ShotText 5|shot 5)$/, 30000);
  await page.waitForLine(/Grounded/, 60000);
  await page.screenshot({ path: join(shots, "11-mouse-shot.png") });
  // Escape on the keyboard pauses the hole too.
  await page.keyboard.press("Escape");
  await page.waitForLine(/^F\d+ timescale 0$/);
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

// The states of the page's sound (the browser's OpenAL contexts) are all `state`, within a while.
async function soundIs(page, state) {
  await page.waitForFunction((wanted) => {
    const states = typeof AL === "undefined" ? [] : Object.values(AL.contexts)
      .filter((context) => context && context.audioCtx).map((context) => context.audioCtx.state);
    return states.length > 0 && states.every((each) => each === wanted);
  }, state, { timeout: 10000 });
}

test("the first tap starts the sound; a hidden page runs no frames, its sound stopped, and goes on when shown again", async () => {
  const context = await phoneContext(browser);
  const page = await phonePage(context);
  await page.goto(origin + traced);
  await page.waitForLine(/^F\d+ scene Logo$/);
  await soundIs(page, "suspended");
  // The logo takes no taps: this one only unlocks the sound.
  await page.touchscreen.tap(...at(640, 360));
  await soundIs(page, "running");
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { value, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: value ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  await soundIs(page, "suspended");
  await page.waitForTimeout(4000);
  assert.equal(page.lines.some((line) => / scene Home$/.test(line)), false);
  await setHidden(false);
  await soundIs(page, "running");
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
