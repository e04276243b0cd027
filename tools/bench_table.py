#!/usr/bin/env python3
"""Prints the performance table from Google Benchmark JSON files.

Each row is one figure on one build: the benchmarks it is made of, its
target, and the ratio measured in this run. A figure whose benchmarks did not
run reads "not measured".

  python3 tools/bench_table.py x86_64=RESULT.json,... i386=RESULT.json,...

Each argument names a build and the JSON files of its benchmarks (several
separated by commas); a bare file list is the x86_64 build.
"""
import json
import re
import sys

# kind "speedup":  baseline / candidate (CPU time), at least the target.
# kind "ratio":    candidate / baseline (CPU time), at most the target.
# kind "share":    (candidate - baseline) / baseline (CPU time), at most the target.
# kind "time":     candidate's CPU time against a limit in microseconds;
#                  the ratio is time / limit, at most 1.
# kind "realtime": a signal of `baseline` seconds over the candidate's wall
#                  time, at least the target.
# kind "counter":  the candidate's counter `baseline`, at most the target.
# Each figure: build, label, kind, target, baseline, candidate.
FIGURES = [
    ("x86_64", "Band filters 512: plain / chosen variant", "speedup", 6.0,
     "BM_BandFiltersPlain/512", "BM_BandFiltersChosen/512"),
    ("i386", "Band filters 512: plain / chosen variant", "speedup", 4.0,
     "BM_BandFiltersPlain/512", "BM_BandFiltersChosen/512"),
    ("x86_64", "Process 512 stereo 8 bands 48 dB/oct: plain / chosen variant", "speedup", 6.0,
     "BM_ProcessPlain/512", "BM_ProcessChosen/512"),
    ("x86_64", "Non-filter share of Process 512 (Process less its filters, over the filters)",
     "share", 0.25, "BM_FilterOnly/512", "BM_Process/512/0"),
    ("x86_64", "Non-filter share of Process 512, calls alternating (fastest tenths)", "counter", 0.25,
     "share", "BM_ProcessBesideItsFilters/512"),
    ("x86_64", "Block of 64 with 65,536-sample delays / undelayed block of 64", "ratio", 1.25,
     "BM_Process/64/0", "BM_Process/64/65536"),
    ("x86_64", "Block 512 under automation (a redesign each block) / plain block 512", "ratio",
     1.3, "BM_Process/512/0", "BM_ProcessAfterRedesign/512"),
    ("x86_64", "lsp-plugins stereo crossover / our Process, 60 s file", "speedup", 3.0,
     "BM_LspCrossoverStereo", "BM_Ours"),
    ("x86_64", "calf 4-band crossover / our Process, 60 s file", "speedup", 3.0,
     "BM_CalfXOver4Band", "BM_Ours"),
    ("x86_64", "8192-point real FFT / FFTW measured plan", "ratio", 1.0,
     "BM_FftwR2c8192Measure", "BM_FftForwardReal8192"),
    ("x86_64", "8192-point real FFT / FFTW measured plan, calls alternating (fastest tenths)",
     "counter", 1.0, "ratio", "BM_FftOursOverFftw8192"),
    ("x86_64", "Analyser tick, four bands (limit 300 us)", "time", 300.0, None, "BM_AnalyserTick"),
    ("i386", "Analyser tick, four bands (limit 600 us)", "time", 600.0, None, "BM_AnalyserTick"),
    ("x86_64", "Response computation, both channels (limit 300 us)", "time", 300.0, None,
     "BM_ResponseComputationEightBands"),
    ("i386", "Response computation, both channels (limit 300 us)", "time", 300.0, None,
     "BM_ResponseComputationEightBands"),
    ("x86_64", "Graph redraw after a tick, spectrum line (limit 1000 us)", "time", 1000.0, None,
     "BM_GraphRedrawAfterTick/0"),
    ("x86_64", "Graph redraw after a tick, spectrum filled (limit 1000 us)", "time", 1000.0, None,
     "BM_GraphRedrawAfterTick/1"),
    ("x86_64", "Full editor repaint (limit 500 us)", "time", 500.0, None, "BM_EditorFullRepaint"),
    ("i386", "orvane render of a 60 s stereo 48 kHz file: times real time", "realtime", 500.0,
     60.0, "BM_Render60s"),
    ("i386", "orvane render of a 60 s file: largest resident memory (MiB)", "counter", 64.0,
     "max_rss_MiB", "BM_Render60s"),
]

# Reported without a target: the block lengths, and the worst blocks.
REPORTED = [r"BM_FilterOnly/\d+$", r"BM_Process/\d+/\d+$", r"BM_BandFilters\w*/\d+$",
            r"BM_ProcessAfterRedesign\w*/\d+$", r"BM_Render60s$"]

UNIT_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load(paths):
    """name -> {"cpu": us, "real": us, counter: value, ...}"""
    results = {}
    for path in paths:
        try:
            with open(path) as f:
                data = json.load(f)
        except (OSError, ValueError) as error:
            print(f"# {path}: {error}", file=sys.stderr)
            continue
        for b in data.get("benchmarks", []):
            if b.get("run_type", "iteration") != "iteration" or "cpu_time" not in b:
                continue
            if b.get("error_occurred"):
                continue
            unit = UNIT_US[b.get("time_unit", "ns")]
            # Options in the name (min_time:2.000, real_time) are not part of it.
            name = "/".join(p for p in b["name"].split("/")
                            if ":" not in p and p not in ("real_time", "manual_time", "process_time"))
            entry = {k: v for k, v in b.items() if isinstance(v, (int, float))}
            entry["cpu"] = b["cpu_time"] * unit
            entry["real"] = b["real_time"] * unit
            results[name] = entry
    return results


def row(results, build, label, kind, target, base, cand):
    need = [cand] + ([base] if kind in ("speedup", "ratio", "share") else [])
    if any(n not in results for n in need):
        return build, label, describe(kind, target), "not measured", ""
    c = results[cand]["cpu"]
    if kind == "time":
        ratio, ok = c / target, c <= target
        measured = f"{c:.1f} us = {ratio:.2f} x limit"
    elif kind == "realtime":
        wall = results[cand]["real"]
        ratio = base * 1e6 / wall
        ok = ratio >= target
        measured = f"{ratio:.0f}x ({base:g} s in {wall / 1e3:.1f} ms wall)"
        if "child_cpu_ms" in results[cand]:
            cpu = results[cand]["child_cpu_ms"]
            measured += f"; by its CPU time {base * 1e3 / cpu:.0f}x ({cpu:.1f} ms)"
    elif kind == "counter":
        value = results[cand].get(base)
        if value is None:
            return build, label, describe(kind, target), "not measured", ""
        ok = value <= target
        measured = f"{value:.2f} = {value / target:.2f} x limit"
    elif kind == "speedup":
        b = results[base]["cpu"]
        ratio = b / c
        ok = ratio >= target
        measured = f"{ratio:.2f}x ({b:.1f} / {c:.1f} us)"
    elif kind == "share":
        b = results[base]["cpu"]
        ratio = (c - b) / b
        ok = ratio <= target
        measured = f"{ratio * 100:.1f} % ({c:.1f} - {b:.1f} us)"
    else:
        b = results[base]["cpu"]
        ratio = c / b
        ok = ratio <= target
        measured = f"{ratio:.2f}x ({c:.1f} / {b:.1f} us)"
    return build, label, describe(kind, target), measured, "yes" if ok else "NO"


def describe(kind, target):
    if kind in ("time",):
        return f"<= {target:g} us"
    if kind in ("speedup", "realtime"):
        return f">= {target:g}x"
    if kind == "share":
        return f"<= {target * 100:g} %"
    if kind == "counter":
        return f"<= {target:g}"
    return f"<= {target:.3g}x"


def parse(arguments):
    """{build: [paths]} from "build=a.json,b.json" arguments or bare paths."""
    builds = {}
    for argument in arguments:
        build, sep, files = argument.partition("=")
        if not sep:
            build, files = "x86_64", argument
        builds.setdefault(build, []).extend(p for p in files.split(",") if p)
    return builds


def main(arguments):
    builds = {name: load(paths) for name, paths in parse(arguments).items()}
    rows = [("Build", "Figure", "Target", "Measured in this run", "Met")]
    for figure in FIGURES:
        rows.append(row(builds.get(figure[0], {}), *figure))
    widths = [max(len(r[i]) for r in rows) for i in range(5)]
    for k, r in enumerate(rows):
        print("  ".join(r[i].ljust(widths[i]) for i in range(5)).rstrip())
        if k == 0:
            print("  ".join("-" * w for w in widths))
    for name, results in builds.items():
        extra = sorted(n for n in results if any(re.match(p, n) for p in REPORTED))
        if not extra:
            continue
        print(f"\n{name}, without targets (CPU time per call; worst_us the slowest block):")
        for n in extra:
            r = results[n]
            more = "".join(f"  {k} {r[k]:.1f}" for k in ("worst_us", "child_cpu_ms", "max_rss_MiB")
                           if k in r)
            wall = f"  wall {r['real'] / 1e3:.1f} ms" if n == "BM_Render60s" else ""
            print(f"  {n:<36} {r['cpu']:10.2f} us{wall}{more}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
