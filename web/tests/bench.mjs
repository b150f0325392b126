// Budgets of the web build in headless chromium (scripts/web.sh bench): the first frame over a
// phone's network (9 Mbit/s, 60 ms), and frames a second of a rainy hole (the autoplay playing
// High Meadows in the rain) at pixel ratios 1 and 2.625. Prints one line a measure.
import { launch, serve, phoneContext, phonePage } from "./browser.mjs";

const site = process.argv[2];
const { server, origin } = await serve(site);
const browser = await launch();
const results = [];

async function firstFrame() {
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

async function rainyHole(deviceScaleFactor) {
  const context = await phoneContext(browser, { deviceScaleFactor });
  const page = await phonePage(context);
  await page.goto(origin + "/?args=--trace%20-%20--ads%20none%20--autoplay%20--course%202%20--weather%20rainy%20--seed%201");
  await page.waitForLine(/^F\d+ scene Mode2$/, 120000);
  await page.waitForTimeout(3000);
  const measured = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = (now) => {
      ++frames;
      if (now - start < 5000) requestAnimationFrame(count);
      else resolve({ fps: frames / ((now - start) / 1000),
                     canvas: [Module.canvas.width, Module.canvas.height] });
    };
    requestAnimationFrame(count);
  }));
  await context.close();
  return measured;
}

const first = await firstFrame();
results.push(`first frame at 9 Mbit/s and 60 ms: ${first.toFixed(2)} s (budget 1.5 s)`);
for (const ratio of [1, 2.625]) {
  const { fps, canvas } = await rainyHole(ratio);
  results.push(`rainy hole at pixel ratio ${ratio} (canvas ${canvas[0]} x ${canvas[1]}): ${fps.toFixed(1)} frames a second`);
}
await browser.close();
server.close();
console.log(results.join("\n"));
