// Runs the browser tests one file after another, reports them as they go, and ends with the
// plain closing line "N passed, N failed" (the exit code is 1 when any failed).
import { run } from 'node:test';
import { spec } from 'node:test/reporters';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const files = readdirSync(here).filter((f) => f.endsWith('.test.mjs')).sort().map((f) => path.join(here, f));

let passed = 0;
let failed = 0;
const stream = run({ files, concurrency: 1 });
// Suites are counted by their tests, not as tests themselves.
const isSuite = (data) => data.details?.type === 'suite';
stream.on('test:pass', (data) => { if (!isSuite(data) && !data.skip && !data.todo) passed += 1; });
stream.on('test:fail', (data) => { if (!isSuite(data)) failed += 1; });
const report = stream.compose(spec);
report.pipe(process.stdout, { end: false });
// After the report's own summary, so that the plain line is the last one.
report.on('end', () => {
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exitCode = failed > 0 || passed === 0 ? 1 : 0;
});
