#!/usr/bin/env python3
"""End-to-end checks of kivo-game --trace and of scripts/balance-report.

Usage: balance_trace_test.py KIVO_GAME
"""

import collections
import html.parser
import json
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAME = None
REWARD = re.compile(r"Autoplay's rewarded ad turned (\S+) bombs into (\S+)")


def play(folder, name, seconds, seed):
    """Runs the bot headless with a trace; returns (exit code, stdout lines, trace text)."""
    trace = folder / f"{name}.jsonl"
    result = subprocess.run([GAME, "--headless", "--autoplay", "--summary", "--seconds", str(seconds), "--seed",
                             str(seed), "--data-dir", str(folder / name), "--resources", str(ROOT / "resources"),
                             "--trace", str(trace)], capture_output=True, text=True)
    return result.returncode, result.stdout.splitlines(), trace.read_text() if trace.exists() else ""


def purchase_moments(trace_text):
    return sorted((line["purchase"], line["level"], line["t"]) for line in map(json.loads, trace_text.splitlines())
                  if "purchase" in line)


class TraceTest(unittest.TestCase):
    SECONDS = 200

    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix="kivo-trace-test-"))
        cls.code, cls.output, cls.trace = play(cls.folder, "first", cls.SECONDS, 5)
        cls.lines = [json.loads(text) for text in cls.trace.splitlines()]
        cls.summary = json.loads(cls.output[-1])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_the_run_succeeds_and_every_line_is_a_second_or_a_purchase(self):
        self.assertEqual(self.code, 0)
        for line in self.lines:
            self.assertIsInstance(line, dict)
            keys = set(line)
            self.assertIn(keys, ({"t", "playTimeSec", "balance", "income", "reward", "kills", "skills", "ad"},
                                 {"t", "purchase", "level", "price"}), line)

    def test_one_line_per_second_whose_last_holds_the_summary(self):
        seconds = [line for line in self.lines if "skills" in line]
        self.assertEqual([line["t"] for line in seconds], list(range(1, self.SECONDS + 1)))
        last = seconds[-1]
        for trace_key, summary_key in (("playTimeSec", "playTimeSec"), ("kills", "kills"), ("skills", "skills"),
                                       ("balance", "balance")):
            self.assertEqual(last[trace_key], self.summary[summary_key], trace_key)
        self.assertGreater(last["kills"], 0)

    def test_purchases_come_level_by_level_and_add_up_to_the_levels_of_every_second(self):
        purchases = [line for line in self.lines if "purchase" in line]
        self.assertEqual(len(purchases), self.summary["purchases"])
        self.assertGreater(len(purchases), 10)
        levels = collections.Counter()
        moment = 0
        for line in self.lines:
            if "purchase" in line:
                levels[line["purchase"]] += 1
                self.assertEqual(line["level"], levels[line["purchase"]], line)
                self.assertGreater(line["price"], 0)
                self.assertGreaterEqual(line["t"], moment)
                moment = line["t"]
            else:
                self.assertEqual({name: level for name, level in line["skills"].items() if level}, dict(levels),
                                 line["t"])

    def test_what_is_earned_and_spent_in_each_second_is_what_the_balance_moved(self):
        balance, spent = 0.0, 0.0
        for line in self.lines:
            if "purchase" in line:
                spent += line["price"]
                continue
            expected = balance + line["income"] + line["reward"] - spent
            self.assertAlmostEqual(line["balance"], expected, delta=0.01 + 1e-9 * abs(expected), msg=line["t"])
            balance, spent = line["balance"], 0.0

    def test_the_rewards_are_what_the_bots_rewarded_ads_brought(self):
        brought = [float(after) - float(before) for before, after in (REWARD.search(text).groups()
                                                                      for text in self.output if REWARD.search(text))]
        self.assertTrue(brought, "no rewarded ad watched in the run")
        rewards = [line["reward"] for line in self.lines if "skills" in line and line["reward"] > 0]
        self.assertEqual(len(rewards), len(brought))
        for reward, expected in zip(rewards, brought):
            self.assertAlmostEqual(reward, expected, delta=0.01)

    def test_play_time_stands_still_while_an_ad_covers_the_game(self):
        seconds = [line for line in self.lines if "skills" in line]
        covered = [(earlier, later) for earlier, later in zip(seconds, seconds[1:]) if earlier["ad"] and later["ad"]]
        self.assertTrue(covered, "no ad covered two seconds in a row")
        for earlier, later in covered:
            self.assertEqual(later["playTimeSec"], earlier["playTimeSec"], later["t"])
            self.assertEqual(later["income"], 0, later["t"])
        self.assertLess(seconds[-1]["playTimeSec"], self.SECONDS)

    def test_the_same_seed_gives_the_same_trace(self):
        code, _, again = play(self.folder, "again", self.SECONDS, 5)
        self.assertEqual(code, 0)
        self.assertEqual(again, self.trace)

    def test_a_trace_that_cannot_be_opened_refuses_the_run(self):
        result = subprocess.run([GAME, "--headless", "--seconds", "1", "--data-dir", str(self.folder / "refused"),
                                 "--trace", str(self.folder / "no-such-folder" / "trace.jsonl")],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"No trace written to '{self.folder / 'no-such-folder' / 'trace.jsonl'}': No such file",
                      result.stderr)

    def test_a_trace_that_cannot_be_written_whole_fails_the_run_but_keeps_the_progress(self):
        data = str(self.folder / "full")
        result = subprocess.run([GAME, "--headless", "--seconds", "3", "--summary", "--data-dir", data, "--resources",
                                 str(ROOT / "resources"), "--trace", "/dev/full"], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("The trace '/dev/full' is incomplete: No space left on device", result.stderr)
        stored = subprocess.run([GAME, "prefs", "get", "ProgressData", "--data-dir", data], capture_output=True,
                                text=True)
        play_time = json.loads(result.stdout.splitlines()[-1])["playTimeSec"]
        self.assertGreater(play_time, 0)
        self.assertEqual(json.loads(stored.stdout)["PlayTimeSec"], play_time)


class Marks(html.parser.HTMLParser):
    """The data the page's charts carry: purchase marks, wait points and table cells."""

    def __init__(self):
        super().__init__()
        self.purchases, self.waits, self.rows, self._row = [], [], {}, None

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        classes = (attributes.get("class") or "").split()
        if "purchase" in classes:
            self.purchases.append((attributes["data-skill"], int(attributes["data-level"]),
                                   float(attributes["data-t"])))
        if "wait" in classes and tag == "circle" or "open-wait" in classes:
            self.waits.append(float(attributes["data-t"]))
        if tag == "tr":
            self._row = []

    def handle_data(self, data):
        if self._row is not None and data.strip():
            self._row.append(data.strip())

    def handle_endtag(self, tag):
        if tag == "tr" and self._row:
            self.rows[self._row[0]] = self._row[1:]
            self._row = None


class ReportTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="kivo-report-test-"))
        self.addCleanup(shutil.rmtree, self.folder)

    def test_the_page_of_one_seeds_two_minutes_holds_the_runs_purchases(self):
        page = self.folder / "page.html"
        subprocess.run([sys.executable, str(ROOT / "scripts" / "balance-report"), "--build", str(Path(GAME).parent),
                        "--seeds", "1", "--seconds", "120", "--jobs", "1", "--out", str(page)], check=True,
                       capture_output=True)
        code, _, trace = play(self.folder, "own", 120, 1)
        self.assertEqual(code, 0)
        expected = purchase_moments(trace)
        self.assertGreater(len(expected), 10)

        marks = Marks()
        marks.feed(page.read_text(encoding="utf-8"))
        self.assertEqual(sorted(marks.purchases), expected)
        # A wait ends at every purchase but the first, and the open one at the end.
        self.assertEqual(sorted(marks.waits), sorted(t for _, _, t in expected)[1:] + [120])
        self.assertEqual(marks.rows["purchases"], [str(len(expected))])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    GAME = sys.argv.pop(1)
    unittest.main(verbosity=2)
