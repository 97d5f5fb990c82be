#!/usr/bin/env python3
"""Operations as whole processes beside their in-process floors, in one run.

The Fourier round trip: `nerav bitmap side.bmp -
forward-fourier 0 inverse-fourier` at 1024 x 1024 and 4096 x 4096, run once to plan and keep
FFTW's wisdom (in a cache folder of its own), then again; each second run's median, and the
same less the load alone, beside the floor of the same run: three FFTW complex 2-D forward and
backward transforms in place (one per channel, one thread, measured plans, bench_transform's
FftwMeasured). The aim: a second run at most 1.2 x the floor.

Rotation: `nerav bitmap side.bmp - rotate 30` at 4096 x 4096 less the load alone, beside one
pass over the pixels in process (bench_transform's OnePass). The aim: at most 8 x.

Wall clock and processor time; on a shared machine compare the processor times.

Usage: bench/fourier_whole_process.py [--runs N] [--build DIR]  (DIR: build/release; the
benchmark program from DIR/bench, else build/dev/bench)"""
import json
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

import bench_args

root = bench_args.ROOT
runs, build, _ = bench_args.parse(sys.argv[1:])
nerav = os.path.join(build, "app", "nerav")
bench = next(p for p in (os.path.join(build, "bench", "bench_transform"),
                         os.path.join(root, "build", "dev", "bench", "bench_transform"))
             if os.path.exists(p))


def timed(command, env):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, env=env)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall * 1e3, ((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)) * 1e3


def medians(command, env):
    times = [timed(command, env) for _ in range(runs)]
    return statistics.median(t[0] for t in times), statistics.median(t[1] for t in times)


out = subprocess.run([bench, "--benchmark_filter=^(FftwMeasured|OnePass)/", "--benchmark_format=json"],
                     check=True, capture_output=True, text=True).stdout
found = {b["name"].split("/iterations")[0]: (b["real_time"], b["cpu_time"])
         for b in json.loads(out)["benchmarks"]}
floors = {side: tuple(3 * t for t in found[f"FftwMeasured/{side}"]) for side in (1024, 4096)}
print(f"load average: {' '.join(f'{x:.1f}' for x in os.getloadavg())}; medians of {runs} runs")
with tempfile.TemporaryDirectory() as work:
    env = dict(os.environ, XDG_CACHE_HOME=os.path.join(work, "cache"))
    sample = os.path.join(root, "samples", "evening.png")
    for side in (1024, 4096):
        picture = os.path.join(work, f"side{side}.bmp")
        subprocess.run([nerav, "bitmap", sample, picture, "scale", str(side), str(side)],
                       check=True, stdout=subprocess.DEVNULL)
        command = [nerav, "bitmap", picture, "-", "forward-fourier", "0", "inverse-fourier"]
        first = timed(command, env)
        second = medians(command, env)
        load = medians([nerav, "bitmap", picture, "-"], env)
        floor = floors[side]
        print(f"{side}²: first run {first[0]:7.0f} ms; second run {second[0]:7.0f} ms "
              f"({second[1]:6.0f} ms processor), less the load {second[0] - load[0]:7.0f} ms "
              f"({second[1] - load[1]:6.0f}); FFTW floor {floor[0]:6.0f} ms ({floor[1]:6.0f}); "
              f"ratio {second[0] / floor[0]:5.2f}x whole, {(second[0] - load[0]) / floor[0]:5.2f}x "
              f"less the load (aim 1.2x)")
        if side == 4096:
            turned = medians([nerav, "bitmap", picture, "-", "rotate", "30"], env)
            one_pass = found["OnePass/4096"]
            print(f"rotate 30 at {side}²: {turned[0] - load[0]:7.0f} ms less the load "
                  f"({turned[1] - load[1]:6.0f} ms processor); one pass {one_pass[0]:5.1f} ms "
                  f"({one_pass[1]:5.1f}); ratio {(turned[0] - load[0]) / one_pass[0]:5.1f}x wall, "
                  f"{(turned[1] - load[1]) / one_pass[1]:5.1f}x processor (aim 8x wall)")
