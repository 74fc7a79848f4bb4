"""Exact p-values for the report's tests, in whole numbers and fractions (no rounding until the end).

Usage: python3 exact_reference.py
Rises: the Eulerian numbers from their closed form A(n, k) = sum_j (-1)^j C(n+1, j) (k+1-j)^n,
independent of the recurrence the program uses. Turning points: the program's recurrence run in
whole numbers, checked here against every ordering for n <= 8. Runs: the Wald-Wolfowitz counts
from binomials. Each p-value is the exact fraction rounded once to the nearest double.
"""
from fractions import Fraction
from itertools import permutations
from math import comb, factorial


def lcg(count, x0=12345):
    out, s = [], x0
    for _ in range(count):
        s = (16807 * s) % 2147483647
        out.append(s)
    return out


SERIES = {
    'up_down': [1, 3, 2, 4, 3, 5],
    'ramp': list(range(1, 11)),
    'alternating': [1, 3] * 5,
    'ties': [2, 2, 5, 1, 1, 4, 4, 4, 3, 6, 2, 5, 5, 0, 3],
    'lcg500': [x % 1000 + 60 * (k % 20) for k, x in enumerate(lcg(500))],
}


def eulerian(n):
    return [sum((-1) ** j * comb(n + 1, j) * (k + 1 - j) ** n for j in range(k + 2)) for k in range(n)]


def turning_counts(n):
    row = [1] if n < 2 else [2]
    for size in range(3, n + 1):
        nxt = []
        for j in range(size - 1):
            v = (j + 1) * (row[j] if j < len(row) else 0)
            v += 2 * row[j - 1] if 1 <= j <= len(row) else 0
            v += (size - j - 1) * row[j - 2] if j >= 2 else 0
            nxt.append(v)
        row = nxt
    return row


def turns(y):
    return sum(1 for i in range(1, len(y) - 1)
               if (y[i - 1] < y[i] > y[i + 1]) or (y[i - 1] > y[i] < y[i + 1]))


for n in range(3, 9):
    counted = [0] * (n - 1)
    for p in permutations(range(n)):
        counted[turns(p)] += 1
    assert counted == turning_counts(n), n


def runs_counts(a, b):
    total = [0] * (a + b + 1)
    for r in range(2, a + b + 1):
        s = r // 2
        c = lambda n, k: comb(n, k) if 0 <= k <= n else 0
        total[r] = 2 * c(a - 1, s - 1) * c(b - 1, s - 1) if r % 2 == 0 else \
            c(a - 1, s) * c(b - 1, s - 1) + c(a - 1, s - 1) * c(b - 1, s)
    return total


def tails(counts, x):
    whole = sum(counts)
    lower = Fraction(sum(counts[:x + 1]), whole)
    upper = Fraction(sum(counts[x:]), whole)
    return [float(min(1, 2 * min(lower, upper))), float(lower), float(upper)]


for name, y in SERIES.items():
    n = len(y)
    rises = sum(1 for i in range(1, n) if y[i] > y[i - 1])
    print(name, 'rise two lower upper', *map(repr, tails(eulerian(n), rises)))
    print(name, 'turn two lower upper', *map(repr, tails(turning_counts(n), turns(y))))
    med = sorted(y)[n // 2] if n % 2 else Fraction(sorted(y)[n // 2 - 1] + sorted(y)[n // 2], 2)
    kept = [v > med for v in y if v != med]
    runs = 1 + sum(1 for i in range(1, len(kept)) if kept[i] != kept[i - 1])
    print(name, 'runs two lower upper', *map(repr, tails(runs_counts(sum(kept), len(kept) - sum(kept)), runs)))
print('sum check n=200', sum(eulerian(200)) == factorial(200), sum(turning_counts(200)) == factorial(200))
