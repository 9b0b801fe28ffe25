// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the test vectors of the review schedule and the rating from the reference packages
// (ts-fsrs and glicko2, versions pinned in package.json). Run once, by hand:
//
//   cd tools/review-vectors && npm install && node make-vectors.js ../../tests/data/review
//
// Each trace is two files: NAME.csv, the input of `ploverly-book review replay` (or
// `rating replay`), and NAME.expected.csv, what the reference prints for it. The tests read
// these files; node is needed only to make them again.
'use strict';

const fs = require('fs');
const path = require('path');
const fsrsPackage = require('ts-fsrs');
const { Glicko2 } = require('glicko2');

const outputFolder = process.argv[2];
if (!outputFolder) {
    console.error('usage: node make-vectors.js OUTPUT_FOLDER');
    process.exit(2);
}
fs.mkdirSync(outputFolder, { recursive: true });

// A small seeded generator, so that the traces come out the same on every run.
function random(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

const Day = 86400;

function write(name, lines) {
    fs.writeFileSync(path.join(outputFolder, name), lines.map((line) => line + '\n').join(''));
}

// --- The schedule -------------------------------------------------------------------------

function scheduler(retention) {
    return fsrsPackage.fsrs(fsrsPackage.generatorParameters({
        enable_fuzz: false,
        enable_short_term: true,
        learning_steps: [],
        relearning_steps: [],
        request_retention: retention,
    }));
}

// reviews: [key, unixSeconds, pass]. Prints, after each review, the card's stability and
// difficulty, the chance of recall the schedule gave that review before it was graded (0 for
// a card's first review) and the due time.
function replaySchedule(name, reviews, retention = 0.9) {
    const f = scheduler(retention);
    const cards = new Map();
    const input = [];
    const expected = [];
    for (const [key, seconds, pass] of reviews) {
        const now = new Date(seconds * 1000);
        const card = cards.get(key) || fsrsPackage.createEmptyCard(now);
        const recall = card.state === fsrsPackage.State.New
            ? 0
            : f.model.forgettingCurve(card, fsrsPackage.dateDiffInDays(card.last_review, now));
        const next = f.next(card, now, pass ? fsrsPackage.Rating.Good : fsrsPackage.Rating.Again).card;
        cards.set(key, next);
        input.push(`${key},${seconds},${pass ? 'pass' : 'fail'}`);
        expected.push(`${key},${next.stability},${next.difficulty},${recall},${next.due.getTime() / 1000}`);
    }
    write(`${name}.csv`, input);
    write(`${name}.expected.csv`, expected);
}

const start = Date.UTC(2024, 0, 15, 9, 30, 0) / 1000;

// Returns to a puzzle on the day of its first review, passed and failed, and then on the
// next day.
replaySchedule('same-day', [
    ['a', start, true],
    ['a', start + 600, true],
    ['a', start + 3600, false],
    ['a', start + 5 * 3600, true],
    ['b', start + 60, false],
    ['b', start + 120, false],
    ['b', start + 180, true],
    ['a', start + Day, true],
    ['a', start + Day + 60, true],
    ['b', start + Day + 7200, true],
    // Just before and just after midnight (UTC): two calendar days, minutes apart.
    ['c', Date.UTC(2024, 0, 20, 23, 59, 0) / 1000, true],
    ['c', Date.UTC(2024, 0, 21, 0, 1, 0) / 1000, true],
]);

// Learnt well, then failed after a long gap.
replaySchedule('fail-after-gap', [
    ['k', start, true],
    ['k', start + 2 * Day, true],
    ['k', start + 12 * Day, true],
    ['k', start + 45 * Day, true],
    ['k', start + 400 * Day, false],
    ['k', start + 401 * Day, true],
    ['k', start + 405 * Day, false],
    ['k', start + 405 * Day + 900, false],
]);

// Failed at first, then passed after years without a look.
replaySchedule('long-forgotten-pass', [
    ['old', start, false],
    ['old', start + Day, false],
    ['old', start + 3 * Day, true],
    ['old', start + 3 * 365 * Day, true],
    ['old', start + 3 * 365 * Day + Day, true],
    ['old', start + 20 * 365 * Day, true],
    ['new', start + 20 * 365 * Day + 30, true],
]);

// Every review passed, far beyond the longest interval.
replaySchedule('always-pass', Array.from({ length: 30 }, (_, i) => ['p', start + i * i * 40 * Day, true]));

// A lower desired retention gives shorter stabilities no other way, only later due times.
replaySchedule('retention-0.8', [
    ['r', start, true],
    ['r', start + 3 * Day, true],
    ['r', start + 20 * Day, false],
    ['r', start + 22 * Day, true],
    ['r', start + 60 * Day, true],
], 0.8);

// Many puzzles reviewed in one long, random sequence: same-day returns, reviews on time,
// early and late, passes and fails.
function randomTrace(count, seed) {
    const next = random(seed);
    const keys = Array.from({ length: 400 }, (_, i) => (0x9e3779b97f4a7c15n * BigInt(i + 1) & 0xffffffffffffffffn).toString(16).padStart(16, '0'));
    const due = new Map();
    let now = start;
    const reviews = [];
    while (reviews.length < count) {
        now += Math.floor(next() * 3 * 3600);
        const key = keys[Math.floor(next() * keys.length)];
        const last = due.get(key);
        let at = now;
        if (last !== undefined) {
            const kind = next();
            if (kind < 0.15)
                at = last.at + Math.floor(next() * 6 * 3600); // the same day, or nearly
            else if (kind < 0.85)
                at = last.due + Math.floor((next() - 0.4) * 0.5 * (last.due - last.at)); // about on time
            else
                at = last.due + Math.floor(next() * 200 * Day); // late, up to months
            at = Math.max(at, last.at);
        }
        const pass = next() < (last === undefined ? 0.7 : 0.85);
        reviews.push([key, at, pass]);
        due.set(key, { at, due: at + Math.floor((1 + next() * 30) * Day) });
    }
    // The replay reads the lines in order; each puzzle's reviews come in time order.
    reviews.sort((a, b) => a[1] - b[1]);
    return reviews;
}
replaySchedule('random-10000', randomTrace(10000, 6));

// --- The rating ---------------------------------------------------------------------------

// games: [puzzleRating, puzzleDeviation, win]. One rating period per game; the puzzle's
// rating is taken as given each time.
function replayRating(name, games) {
    const ranking = new Glicko2({ tau: 0.5, rating: 1500, rd: 350, vol: 0.06 });
    const player = ranking.makePlayer();
    const input = [];
    const expected = [];
    for (const [rating, deviation, win] of games) {
        const puzzle = ranking.makePlayer(rating, deviation, 0.06);
        ranking.updateRatings([[player, puzzle, win ? 1 : 0]]);
        input.push(`${rating},${deviation},${win ? 'win' : 'loss'}`);
        expected.push(`${player.getRating()},${player.getRd()},${player.getVol()}`);
    }
    write(`${name}.csv`, input);
    write(`${name}.expected.csv`, expected);
}

replayRating('rating-streaks', [
    ...Array.from({ length: 12 }, (_, i) => [2400 + 10 * i, 75, true]), // wins far above
    ...Array.from({ length: 12 }, () => [900, 60, false]), // losses far below
    [1500, 350, true], // against a puzzle nobody knows
    [1500.5, 500, false],
    [3000, 80, false],
    [400, 80, true],
]);

(() => {
    const next = random(24);
    const games = [];
    for (let i = 0; i < 1000; ++i) {
        const rating = Math.round(600 + next() * 2200);
        const deviation = Math.round(50 + next() * 250);
        games.push([rating, deviation, next() < 1 / (1 + Math.pow(10, (rating - 1700) / 400))]);
    }
    replayRating('rating-random-1000', games);
})();
