"""The arguments the whole-process benchmark scripts share: [--runs N] [--build DIR] [WORD...]."""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse(args):
    """Answers (runs, build folder, the other words as absolute paths); 7 runs, build/release."""
    runs = 7
    build = os.path.join(ROOT, "build", "release")
    rest = []
    args = list(args)
    while args:
        word = args.pop(0)
        if word == "--runs":
            runs = int(args.pop(0))
        elif word == "--build":
            build = os.path.abspath(args.pop(0))
        else:
            rest.append(os.path.abspath(word))
    return runs, build, rest
