#!/usr/bin/env python3
"""Runs the transform and filter benchmarks once and prints each figure beside its floor or peer
of the same run, as a ratio of processor time (the machine is shared: waiting is not work); the
rotations, which run on two threads, by the wall clock, with their processor time beside.

Usage: bench/ratios.py [BUILD_DIR] [--quick]   (--quick leaves out the 4096 x 4096 sizes)

Peers: OpenCV's threshold + erode when the Debian python3-opencv is there (run by
/usr/bin/python3 on a picture of the same size); otherwise the ratio to one pass over the
pixels stands alone."""
import json
import subprocess
import sys

build = next((a for a in sys.argv[1:] if not a.startswith("--")), "build")
quick = "--quick" in sys.argv


def run(program, pattern):
    out = subprocess.run([f"{build}/bench/{program}", f"--benchmark_filter={pattern}",
                          "--benchmark_format=json"], check=True, capture_output=True, text=True)
    found = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("run_type", "iteration") == "iteration":
            found[b["name"]] = b["cpu_time"]
            found["wall " + b["name"]] = b["real_time"]
    return found


def show(name, value, floor_name, floor, aim=None):
    ratio = value / floor
    verdict = "" if aim is None else ("  within the aim" if ratio <= aim else f"  above the aim {aim}x")
    print(f"{name:34} {value:10.2f} ms   {floor_name:38} {floor:10.2f} ms   {ratio:6.2f}x{verdict}")


def cv2_threshold_erode(side):
    """Milliseconds of cv2 threshold + 3x3 erode of a grey picture into buffers kept between
    runs (its best case: no fresh memory), and with the grey conversion of a colour picture
    first; one thread."""
    code = f"""
import cv2, numpy, timeit
cv2.setNumThreads(1)
rng = numpy.random.default_rng(7)
picture = rng.integers(0, 256, ({side}, {side}, 3), dtype=numpy.uint8)
grey = cv2.cvtColor(picture, cv2.COLOR_BGR2GRAY)
binary = numpy.empty_like(grey)
eroded = numpy.empty_like(grey)
kernel = numpy.ones((3, 3), numpy.uint8)
def alone():
    cv2.threshold(grey, 127, 255, cv2.THRESH_BINARY, dst=binary)
    cv2.erode(binary, kernel, dst=eroded)
def full():
    cv2.cvtColor(picture, cv2.COLOR_BGR2GRAY, dst=grey)
    alone()
for f in (alone, full):
    n = 200
    print(min(timeit.repeat(f, number=n, repeat=5)) / n * 1000)
"""
    try:
        out = subprocess.run(["/usr/bin/python3", "-c", code], check=True, capture_output=True,
                             text=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    alone, full = (float(x) for x in out.stdout.split())
    return alone, full


sizes = ["1024"] if quick else ["1024", "4096"]
t = run("bench_transform", "^(OnePass|Rotate|RotateZoom|FourierRoundTripEstimated|FftwEstimated|"
        "FftwMeasured|FourierRoundTrip)/(" + "|".join(sizes) + ")")
for size in sizes:
    key = lambda n: next(k for k in t if k.startswith(f"{n}/{size}"))
    one = t[key("OnePass")]
    for op in ("Rotate", "RotateZoom"):
        # Two threads: the user waits for the wall clock; the processor time of both is shown too.
        show(f"{op} {size}, wall clock", t["wall " + key(op)], f"one pass {size}, wall clock",
             t["wall " + key("OnePass")], 8 if size == "4096" else None)
        show(f"  same, processor time of both threads", t[key(op)], f"one pass {size}", one)
    # The channels go to two threads: the wall clock against one-thread FFTW, processor time too.
    fftw = t["wall " + key("FftwMeasured")]
    show(f"Fourier round trip 3 ch {size}, wall", t["wall " + key("FourierRoundTrip")],
         f"3 x FFTW complex fwd+inv (MEASURE) {size}", 3 * fftw, 1.0)
    show(f"  same, processor time of both threads", t[key("FourierRoundTrip")],
         f"3 x FFTW complex fwd+inv (MEASURE) {size}", 3 * t[key("FftwMeasured")])
    show(f"  same, estimated plans {size}, wall", t["wall " + key("FourierRoundTripEstimated")],
         f"3 x FFTW complex fwd+inv (MEASURE) {size}", 3 * fftw)
    show(f"  same, estimated plans {size}, wall", t["wall " + key("FourierRoundTripEstimated")],
         f"3 x FFTW complex fwd+inv (ESTIMATE) {size}", 3 * t["wall " + key("FftwEstimated")])

f = run("bench_filters", "^(OnePass|MedianWindow/(7|101)/.*|MedianCross/.*|Erode8/.*)$")
one = f["OnePass"]
# The median runs on two threads: the two sizes by the wall clock, then by processor time.
median = lambda n: next(v for k, v in f.items() if k.startswith(f"wall MedianWindow/{n}/"))
median_cpu = lambda n: next(v for k, v in f.items() if k.startswith(f"MedianWindow/{n}/"))
show("MedianWindow 101 (per pixel), wall", median(101), "MedianWindow 7 (per pixel), wall",
     median(7), 2)
show("MedianWindow 7, wall", median(7), "one pass 1024", one)
show("MedianWindow 7, processor time", median_cpu(7), "one pass 1024", one)
cross = next(v for k, v in f.items() if k.startswith("wall MedianCross/"))
cross_cpu = next(v for k, v in f.items() if k.startswith("MedianCross/"))
show("MedianCross, wall", cross, "one pass 1024", one)
show("MedianCross, processor time", cross_cpu, "one pass 1024", one)
# Morphology runs on two threads: the wall clock, and the processor time of both.
erode = next(v for k, v in f.items() if k.startswith("wall Erode8/"))
erode_cpu = next(v for k, v in f.items() if k.startswith("Erode8/"))
show("Erode8 (threshold + erode), wall", erode, "one pass 1024", one)
peer = cv2_threshold_erode(1024)
if peer is None:
    print("OpenCV not available (apt-get install python3-opencv): no peer for Erode8")
else:
    show("Erode8 (threshold + erode), wall", erode, "cv2 threshold + erode of grey 1024", peer[0], 2)
    show("  same, processor time of both threads", erode_cpu, "cv2 threshold + erode of grey 1024",
         peer[0])
    show("Erode8 (threshold + erode), wall", erode, "cv2 grey, threshold, erode 1024", peer[1])
