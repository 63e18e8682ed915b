#!/usr/bin/env python3
"""Runs benchmarks in several processes, and gives each one's ratio to its plain form, or its time.

Usage: bench/ratios.py [--processes N] [--filter REGEX] [BENCHMARK BINARY]

A benchmark NAME is compared with NAME/plain of the same process, by the median CPU time of its repetitions there.
What is shown is the median of those ratios over the processes, with the lowest and the highest, and the median time.
A benchmark without a plain form, such as StartToLobby, is shown by the median of its processes' median CPU times,
with the lowest and the highest.
"""

import argparse
import json
import statistics
import subprocess
import sys


def run_once(binary, pattern, repetitions):
    output = subprocess.run(
        [binary, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={repetitions}",
         "--benchmark_enable_random_interleaving", "--benchmark_report_aggregates_only", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    medians = {}
    for benchmark in json.loads(output)["benchmarks"]:
        if benchmark.get("aggregate_name") == "median":
            medians[benchmark["run_name"]] = benchmark
    return medians


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary", nargs="?", default="build/bench/bench/quartermile_bench")
    parser.add_argument("--processes", type=int, default=7)
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--filter", default="^(Dispatch|AddRemove|OtherTypes)")
    arguments = parser.parse_args()

    ratios, times, allocations, alone = {}, {}, {}, {}
    for process in range(arguments.processes):
        print(f"process {process + 1} of {arguments.processes}", file=sys.stderr)
        medians = run_once(arguments.binary, arguments.filter, arguments.repetitions)
        for name, measured in medians.items():
            plain = medians.get(name + "/plain")
            if name.endswith("/plain"):
                continue
            if not plain:
                alone.setdefault(name, []).append((measured["cpu_time"], measured["time_unit"]))
                continue
            ratios.setdefault(name, []).append(measured["cpu_time"] / plain["cpu_time"])
            times.setdefault(name, []).append((measured["cpu_time"], plain["cpu_time"]))
            allocations[name] = max(allocations.get(name, 0), measured.get("allocations", 0))

    for name, values in alone.items():
        cpu_times = [time for time, _ in values]
        print(f"{name:24} {statistics.median(cpu_times):8.3f} {values[0][1]}, from {min(cpu_times):.3f} to "
              f"{max(cpu_times):.3f}")
    if not ratios:
        return
    print(f"{'benchmark':24} {'ratio':>6} {'lowest':>7} {'highest':>7} {'ns':>8} {'plain ns':>9} {'allocations':>11}")
    for name, values in ratios.items():
        measured = statistics.median(time for time, _ in times[name])
        plain = statistics.median(time for _, time in times[name])
        print(f"{name:24} {statistics.median(values):6.2f} {min(values):7.2f} {max(values):7.2f} {measured:8.1f} "
              f"{plain:9.1f} {allocations[name]:11.3g}")


if __name__ == "__main__":
    main()
