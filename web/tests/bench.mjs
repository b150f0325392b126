// Budgets of the web build in headless chromium (scripts/web.sh bench): the first frame over a
// phone's network (9 Mbit/s, 60 ms), and the frame rate of a rainy hole (the autoplay playing the
// first hole of High Meadows in the rain, from the hole's first frame, as the desktop's
// `fairway --bench` plays it) at pixel ratios 1 and 2.625. The frame rate is measured twice: at
// the screen's pace (what the player sees, at most 60), and with the browser's frame pacing off
// (how many frames it could draw, to set against the desktop's figure). Prints one line a measure.
import { launch, serve, phoneContext, phonePage } from "./browser.mjs";

// The site, and the options of the rainy hole (the same as the desktop's run of it).
const [site, rainyHoleArgs] = process.argv.slice(2);
const { server, origin } = await serve(site);
// As the desktop's bench: 120 frames (two seconds) into the hole, then ten seconds.
const warmUpMilliseconds = 2000;
const measuredMilliseconds = 10000;

async function firstFrame(browser) {
  const context = await phoneContext(browser);
  const page = await phonePage(context);
  const devtools = await context.newCDPSession(page);
  await devtools.send("Network.enable");
  await devtools.send("Network.setCacheDisabled", { cacheDisabled: true });
  await devtools.send("Network.emulateNetworkConditions", {
    offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 });
  const start = Date.now();
  await page.goto(origin + "/?args=--trace%20-");
  await page.waitForLine(/^F1 /, 60000);
  const seconds = (Date.now() - start) / 1000;
  await context.close();
  return seconds;
}

// The game's frames a second over the measured stretch, and the milliseconds of the game's own
// frame (WebAssembly and the WebGL calls it makes, as the page's main loop runs it).
async function rainyHole(browser, deviceScaleFactor) {
  const context = await phoneContext(browser, { deviceScaleFactor });
  const page = await phonePage(context);
  await page.goto(origin + "/?args=" + encodeURIComponent("--trace - " + rainyHoleArgs));
  await page.waitForLine(/^F\d+ scene Mode2$/, 120000);
  const measured = await page.evaluate(([warmUp, length]) => new Promise((resolve) => {
    let frames = 0, frameMilliseconds = 0, frameStart = 0, start = -1;
    Module.preMainLoop = () => { frameStart = performance.now(); };
    Module.postMainLoop = () => {
      const now = performance.now();
      if (start < 0) return;
      ++frames;
      frameMilliseconds += now - frameStart;
      if (now - start < length) return;
      delete Module.preMainLoop;
      delete Module.postMainLoop;
      resolve({ fps: frames / ((now - start) / 1000), frameMilliseconds: frameMilliseconds / frames,
                canvas: [Module.canvas.width, Module.canvas.height] });
    };
    setTimeout(() => { start = performance.now(); }, warmUp);
  }), [warmUpMilliseconds, measuredMilliseconds]);
  await context.close();
  return measured;
}

const results = [];
const paced = await launch();
const first = await firstFrame(paced);
results.push(`first frame at 9 Mbit/s and 60 ms: ${first.toFixed(2)} s (budget 1.5 s)`);
const ratios = [[1, 60], [2.625, 45]];
const measures = new Map();
for (const [ratio] of ratios) measures.set(ratio, { paced: await rainyHole(paced, ratio) });
await paced.close();
const unpaced = await launch(["--disable-gpu-vsync", "--disable-frame-rate-limit"]);
for (const [ratio] of ratios) measures.get(ratio).unpaced = await rainyHole(unpaced, ratio);
await unpaced.close();
server.close();
for (const [ratio, budget] of ratios) {
  const { paced: shown, unpaced: most } = measures.get(ratio);
  results.push(`rainy hole at pixel ratio ${ratio} (canvas ${shown.canvas[0]}x${shown.canvas[1]}): ` +
               `${shown.fps.toFixed(1)} frames a second (budget ${budget}), ` +
               `${most.fps.toFixed(1)} unpaced; the game's frame ${shown.frameMilliseconds.toFixed(2)} ms`);
}
console.log(results.join("\n"));
