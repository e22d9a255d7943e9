// Firefox for the page's tests, driven over WebDriver BiDi by puppeteer-core
// (Debian's firefox-esr comes without geckodriver, and Python has no BiDi
// client here). It only does what the Python scenarios ask, one JSON command
// a line on stdin, one JSON answer a line on stdout, so that every scenario
// is written once, in Python, for each engine alike.
//
// The first line sets the browser up: {binary, prefs, window: [w, h],
// preload: a script run on every page before its own, wait: the seconds a
// command may wait, start: those Firefox may take to start}; the answer
// "ready" says it is.

import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

const lines = createInterface({ input: process.stdin, crlfDelay: Infinity });
const input = lines[Symbol.asyncIterator]();
const answer = value => process.stdout.write(JSON.stringify(value) + '\n');

const setup = JSON.parse((await input.next()).value);
const console_ = [];
const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: setup.binary,
  headless: true,
  protocol: 'webDriverBiDi',
  defaultViewport: null,
  args: [`--width=${setup.window[0]}`, `--height=${setup.window[1]}`],
  extraPrefsFirefox: setup.prefs || {},
  // A loaded machine starts Firefox slowly: the caller says how long to allow.
  timeout: setup.start * 1000,
});
const page = (await browser.pages())[0] || await browser.newPage();
page.setDefaultTimeout(setup.wait * 1000);
page.on('console', m => console_.push({ level: m.type() === 'error' ? 'SEVERE' : m.type(),
                                         message: m.text() }));
page.on('pageerror', e => console_.push({ level: 'SEVERE', message: String(e) }));
page.on('requestfailed', r => console_.push({
  level: 'INFO', message: `${r.url()} failed: ${r.failure() && r.failure().errorText}` }));
if (setup.preload) await page.evaluateOnNewDocument(setup.preload);
answer({ value: 'ready' });

// A script as WebDriver runs one: a function body that sees arguments, and
// for an asynchronous one a last argument that it calls with its result.
const body = (script, args, callback) => `(function () { ${script}\n}).apply(window, ${
  JSON.stringify(args)}${callback ? '.concat([resolve])' : ''})`;

const commands = {
  async get({ url }) {
    await page.goto(url, { waitUntil: 'load' });
  },
  async js({ script, args }) {
    return await page.evaluate(body(script, args, false));
  },
  async jsAsync({ script, args }) {
    return await page.evaluate(`new Promise(resolve => ${body(script, args, true)})`);
  },
  async click({ x, y }) {
    await page.mouse.click(x, y);
  },
  async hover({ x, y }) {
    await page.mouse.move(x, y);
  },
  async key({ key }) {
    await page.keyboard.press(key);
  },
  async screenshot({ path }) {
    await page.screenshot({ path });
  },
  async source() {
    return await page.content();
  },
  async console() {
    return console_.splice(0);
  },
};

for (;;) {
  const next = await input.next();
  if (next.done) break;
  const { op, ...rest } = JSON.parse(next.value);
  if (op === 'quit') break;
  try {
    answer({ value: (await commands[op](rest)) ?? null });
  } catch (error) {
    answer({ error: String(error && error.stack || error) });
  }
}
await browser.close();
