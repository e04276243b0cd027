#!/usr/bin/env python3
"""Prints the performance table from Google Benchmark JSON files.

Each row is one figure: the benchmarks it is made of, its target, and the
ratio measured in this run (CPU time). A figure whose benchmarks did not run
reads "not measured".

  python3 tools/bench_table.py RESULT.json...
"""
import json
import re
import sys

# kind "speedup": baseline / candidate, at least the target.
# kind "ratio":   candidate / baseline, at most the target.
# kind "share":   (candidate - baseline) / baseline, at most the target.
# kind "time":    candidate against an absolute limit in microseconds;
#                 the ratio is time / limit, at most 1.
FIGURES = [
    ("Band filters 512, x86_64: plain / chosen variant", "speedup", 6.0,
     "BM_BandFiltersPlain/512", "BM_BandFiltersChosen/512"),
    ("Process 512 stereo 8 bands 48 dB/oct: plain / chosen variant", "speedup", 6.0,
     "BM_ProcessPlain/512", "BM_Process/512/0"),
    ("Non-filter share of Process 512 (Process less its filters, over the filters)", "share", 0.25,
     "BM_FilterOnly/512", "BM_Process/512/0"),
    ("Block of 64 with 65,536-sample delays / undelayed block of 64", "ratio", 1.25,
     "BM_Process/64/0", "BM_Process/64/65536"),
    ("Block 512 after a redesign / plain block 512", "ratio", 1.3,
     "BM_Process/512/0", "BM_ProcessAfterRedesign/512"),
    ("lsp-plugins stereo crossover / our Process, 60 s file", "speedup", 3.0,
     "BM_LspCrossoverStereo", "BM_Ours"),
    ("calf 4-band crossover / our Process, 60 s file", "speedup", 3.0,
     "BM_CalfXOver4Band", "BM_Ours"),
    ("8192-point real FFT / FFTW measured plan", "ratio", 1.0,
     "BM_FftwR2c8192Measure", "BM_FftForwardReal8192"),
    ("Analyser tick, four bands (limit 300 us)", "time", 300.0, None, "BM_AnalyserTick"),
    ("Response computation, both channels (limit 300 us)", "time", 300.0, None,
     "BM_ResponseComputationEightBands"),
    ("Graph redraw after a tick, spectrum line (limit 1000 us)", "time", 1000.0, None,
     "BM_GraphRedrawAfterTick/0"),
    ("Graph redraw after a tick, spectrum filled (limit 1000 us)", "time", 1000.0, None,
     "BM_GraphRedrawAfterTick/1"),
    ("Full editor repaint (limit 500 us)", "time", 500.0, None, "BM_EditorFullRepaint"),
    ("Render of a 60 s stereo 48 kHz file: real time / render time", "speedup", 500.0,
     "BM_RenderRealTime", "BM_Render60s"),
]

# Reported without a target: the block lengths the filters are asked at.
REPORTED = [r"BM_FilterOnly/\d+$", r"BM_Process/\d+/\d+$", r"BM_BandFilters\w*/\d+$"]

UNIT_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load(paths):
    times = {}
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
            times[b["name"]] = b["cpu_time"] * UNIT_US[b.get("time_unit", "ns")]
    return times


def row(times, label, kind, target, base, cand):
    need = [n for n in (base, cand) if n]
    if any(n not in times for n in need):
        return label, describe(kind, target), "not measured", ""
    c = times[cand]
    if kind == "time":
        ratio, ok = c / target, c <= target
        measured = f"{c:.1f} us = {ratio:.2f} x limit"
    elif kind == "speedup":
        ratio = times[base] / c
        ok = ratio >= target
        measured = f"{ratio:.2f}x ({times[base]:.1f} / {c:.1f} us)"
    elif kind == "share":
        ratio = (c - times[base]) / times[base]
        ok = ratio <= target
        measured = f"{ratio * 100:.1f} % ({c:.1f} - {times[base]:.1f} us)"
    else:
        ratio = c / times[base]
        ok = ratio <= target
        measured = f"{ratio:.2f}x ({c:.1f} / {times[base]:.1f} us)"
    return label, describe(kind, target), measured, "yes" if ok else "NO"


def describe(kind, target):
    if kind == "time":
        return f"<= {target:g} us"
    if kind == "speedup":
        return f">= {target:g}x"
    if kind == "share":
        return f"<= {target * 100:g} %"
    return f"<= {target:.3g}x"


def main(paths):
    times = load(paths)
    rows = [("Figure", "Target", "Measured (CPU time)", "Met")]
    rows += [row(times, *f) for f in FIGURES]
    widths = [max(len(r[i]) for r in rows) for i in range(4)]
    for k, r in enumerate(rows):
        print("  ".join(r[i].ljust(widths[i]) for i in range(4)).rstrip())
        if k == 0:
            print("  ".join("-" * w for w in widths))
    extra = sorted(n for n in times if any(re.match(p, n) for p in REPORTED))
    if extra:
        print("\nBlock lengths (CPU time per call):")
        for n in extra:
            print(f"  {n:<36} {times[n]:10.2f} us")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
