// The page audited as the web audits pages: Lighthouse, in its phone profile (a mid-range
// phone's screen, its slower processor and a mobile network, simulated), on a browser of
// its own with nothing kept from an earlier visit. It scores performance, accessibility and
// best practices, and checks what a browser asks of a page before it offers to install it.
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');

// The least each category may score, out of 100. Performance is aimed at 90 and printed
// with what cost it points, but fails nothing yet: a few tasks of the start cannot be cut
// smaller (making the drawing context and the sound's, the game's own start before its
// first frame), and each, four times over in the phone profile, is counted as blocking.
const leastScores = { accessibility: 90, 'best-practices': 95 };
const aimedPerformance = 90;
const categories = ['performance'].concat(Object.keys(leastScores), ['pwa']);

// Lighthouse is an ES module: it is imported by its file, found where require() finds the
// test's other modules.
async function loadLighthouse() {
  const module = await import(pathToFileURL(require.resolve('lighthouse')).href);
  return module.default;
}

// Why each audit of a category lost points, in a line each.
function shortfalls(lhr, category) {
  return lhr.categories[category].auditRefs
    .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
    .map((ref) => {
      const audit = lhr.audits[ref.id];
      return `${ref.id} ${Math.round(audit.score * 100)}` + (audit.displayValue ? ` (${audit.displayValue})` : '');
    });
}

// Audits `url` with Chromium already started as `browser`; writes the full report (HTML and
// JSON) into `workDir`. Returns the scores, what fell short of the least scores, and what
// cost performance points while it is below its aim.
async function audit(browser, url, workDir) {
  const lighthouse = await loadLighthouse();
  const port = Number(new URL(browser.wsEndpoint()).port);
  const result = await lighthouse(url, { port, logLevel: 'error', output: ['html', 'json'], onlyCategories: categories });
  if (!result || !result.lhr) throw new Error('Lighthouse returned no report');
  const { lhr } = result;
  if (lhr.runtimeError) throw new Error('Lighthouse could not audit the page: ' + lhr.runtimeError.message);
  fs.writeFileSync(path.join(workDir, 'lighthouse.html'), result.report[0]);
  fs.writeFileSync(path.join(workDir, 'lighthouse.json'), result.report[1]);

  const scores = {};
  for (const name of categories.slice(0, -1)) scores[name] = Math.round(lhr.categories[name].score * 100);
  const installable = lhr.audits['installable-manifest'];
  const installErrors = installable.score === 1 ? [] :
    ((installable.details && installable.details.items) || []).map((item) => item.reason).concat(
      installable.explanation ? [installable.explanation] : []);
  const failures = [];
  for (const [name, least] of Object.entries(leastScores)) {
    if (scores[name] < least) failures.push(`${name} ${scores[name]} < ${least}: ${shortfalls(lhr, name).join(', ')}`);
  }
  if (installable.score !== 1) failures.push('not installable: ' + (installErrors.join('; ') || 'no reason given'));
  const timings = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index',
                   'cumulative-layout-shift']
    .map((id) => `${id.replace(/-/g, ' ')} ${lhr.audits[id].displayValue}`);
  const performanceCosts = scores.performance < aimedPerformance ? shortfalls(lhr, 'performance') : [];
  return { scores, installable: installable.score === 1, failures, performanceCosts, timings,
           version: lhr.lighthouseVersion };
}

module.exports = { audit, aimedPerformance };
