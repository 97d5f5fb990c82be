#!/usr/bin/env python3
"""The whole job beside its peer: `nerav make PHOTO` (own width) and the same job done by a
chain of OpenCV and Python's zipfile, as whole processes, run in pairs; prints each pair, the
medians and the ratio (the aim: nerav at most 0.2 x the peer). Then the parts of the job beside
their floors, from the benchmark programs of the same build: the PNG writers (bench_png), and
JPEG decoding, the working BMP and the packing (bench_convert) when they were built.

Usage: bench/make_vs_peer.py [--runs N] [--build DIR] [PHOTO]
  DIR defaults to build/release (nerav) with the benchmarks taken from DIR/bench, else
  build/dev/bench; PHOTO to the one bench/fetch_photo.sh fetches.

The peer chain (Debian's python3-opencv; Pillow when OpenCV is missing, said in the output):
decode the JPEG, write the working BMP, write overlay.png (OpenCV's default PNG level, 1),
write overlay.ini, pack both with zipfile (the INI deflated, the PNG stored, as nerav packs
them), scale to 67 rows with area averaging, cut 208 columns at the right and write the
preview JPEG at quality 100."""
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
runs, build, words = bench_args.parse(sys.argv[1:])
photo = words[-1] if words else None
if photo is None:
    photo = subprocess.run([os.path.join(root, "bench", "fetch_photo.sh")], check=True,
                           capture_output=True, text=True).stdout.strip()
nerav = os.path.join(build, "app", "nerav")

PEER_OPENCV = r"""
import os, sys, zipfile, cv2
photo, out = sys.argv[1:3]
for d in ("temp/prepare", "release"):
    os.makedirs(os.path.join(out, d), exist_ok=True)
picture = cv2.imread(photo, cv2.IMREAD_COLOR)
cv2.imwrite(os.path.join(out, "temp/temp.bmp"), picture)
png = os.path.join(out, "temp/prepare/overlay.png")
cv2.imwrite(png, picture)
ini = os.path.join(out, "temp/prepare/overlay.ini")
with open(ini, "w") as f:
    f.write("[theme]\r\n\r\noverlay = 2\r\noverlay_stretch_left = 265\r\noverlay_stretch_right = 265")
with zipfile.ZipFile(os.path.join(out, "release/1MySkin.vxtheme"), "w") as z:
    z.write(ini, "overlay.ini", compress_type=zipfile.ZIP_DEFLATED)
    z.write(png, "overlay.png", compress_type=zipfile.ZIP_STORED)
h, w = picture.shape[:2]
small = cv2.resize(picture, (w * 67 // h, 67), interpolation=cv2.INTER_AREA)
cv2.imwrite(os.path.join(out, "release/1MySkin.jpg"), small[:, -208:],
            [cv2.IMWRITE_JPEG_QUALITY, 100])
"""
PEER_PILLOW = r"""
import os, sys, zipfile
from PIL import Image
photo, out = sys.argv[1:3]
for d in ("temp/prepare", "release"):
    os.makedirs(os.path.join(out, d), exist_ok=True)
picture = Image.open(photo).convert("RGB")
picture.save(os.path.join(out, "temp/temp.bmp"))
png = os.path.join(out, "temp/prepare/overlay.png")
picture.save(png, compress_level=1)
ini = os.path.join(out, "temp/prepare/overlay.ini")
with open(ini, "w") as f:
    f.write("[theme]\r\n\r\noverlay = 2\r\noverlay_stretch_left = 265\r\noverlay_stretch_right = 265")
with zipfile.ZipFile(os.path.join(out, "release/1MySkin.vxtheme"), "w") as z:
    z.write(ini, "overlay.ini", compress_type=zipfile.ZIP_DEFLATED)
    z.write(png, "overlay.png", compress_type=zipfile.ZIP_STORED)
w, h = picture.size
small = picture.resize((w * 67 // h, 67), Image.BOX)
small.crop((small.size[0] - 208, 0, small.size[0], 67)).save(
    os.path.join(out, "release/1MySkin.jpg"), quality=100)
"""


def has(module):
    return subprocess.run(["/usr/bin/python3", "-c", f"import {module}"],
                          capture_output=True).returncode == 0


peer_name, peer_code = ("OpenCV + zipfile", PEER_OPENCV) if has("cv2") else \
    ("Pillow + zipfile (python3-opencv missing)", PEER_PILLOW)


def timed(command):
    """Wall-clock seconds and processor seconds (user and system, all threads) of a process."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def load():
    return " ".join(f"{x:.1f}" for x in os.getloadavg())


print(f"photo {photo}; {runs} paired runs; load average before: {load()}")
ours, theirs, our_cpu, their_cpu = [], [], [], []
with tempfile.TemporaryDirectory() as work:
    for i in range(runs):
        a, a_cpu = timed([nerav, "make", photo, "--dir", os.path.join(work, "nerav")])
        b, b_cpu = timed(["/usr/bin/python3", "-c", peer_code, photo, os.path.join(work, "peer")])
        ours.append(a)
        theirs.append(b)
        our_cpu.append(a_cpu)
        their_cpu.append(b_cpu)
        print(f"  run {i + 1}: nerav make {a:6.3f} s ({a_cpu:5.3f} s processor)   {peer_name} "
              f"{b:6.3f} s ({b_cpu:5.3f} s processor)   ratio {a / b:5.3f}")
    png = os.path.getsize(os.path.join(work, "nerav", "release", "1MySkin.vxtheme"))
    peer_png = os.path.getsize(os.path.join(work, "peer", "release", "1MySkin.vxtheme"))
m, p = statistics.median(ours), statistics.median(theirs)
ratios = statistics.median(a / b for a, b in zip(ours, theirs))
verdict = "within the aim" if ratios <= 0.2 else "above the aim 0.2x"
print(f"whole job (median): nerav make {m:.3f} s   {peer_name} {p:.3f} s   "
      f"ratio {ratios:.3f}x ({verdict}); packages {png / 1e6:.1f} MB and {peer_png / 1e6:.1f} MB")
cpu_ratio = statistics.median(a / b for a, b in zip(our_cpu, their_cpu))
print(f"processor time (median): nerav make {statistics.median(our_cpu):.3f} s   peer "
      f"{statistics.median(their_cpu):.3f} s   ratio {cpu_ratio:.3f}x")
print(f"load average after: {load()}")

# The parts beside their floors, from the benchmark programs.
bench_dirs = [os.path.join(build, "bench"), os.path.join(root, "build", "dev", "bench")]
bench = next((d for d in bench_dirs if os.path.exists(os.path.join(d, "bench_png"))), None)
if bench is None:
    print("parts: no bench_png built (configure with -DNERAV_BENCH=ON)")
    sys.exit(0)
print("\nparts of the job beside their floors:")
subprocess.run([os.path.join(bench, "bench_png"), "--runs", "5", "--no-libpng", photo], check=True)
convert = os.path.join(bench, "bench_convert")
if os.path.exists(convert):
    pattern = "JpegToWorkingBmp|FloorJpegDecodeToRgb|PackTheme|FloorCopyPackageBytes"
    out = subprocess.run([convert, f"--benchmark_filter={pattern}", "--benchmark_format=json",
                          "--benchmark_min_time=0.5"], check=True, capture_output=True, text=True,
                         env=dict(os.environ, NERAV_PHOTO=photo))
    found = {b["name"].split("/")[0]: b["real_time"] for b in json.loads(out.stdout)["benchmarks"]}
    for part, floor in (("JpegToWorkingBmp", "FloorJpegDecodeToRgb"),
                        ("PackTheme", "FloorCopyPackageBytes")):
        a, b = found.get(part), found.get(floor)
        if a and b:
            print(f"  {part:22} {a:8.1f} ms   floor {floor:24} {b:8.1f} ms   {a / b:5.2f}x")
