"""Reference figures for the battery of randomness tests (test_battery.cpp).

Usage: /usr/bin/python3 battery_reference.py [fisher | periodogram]
(statsmodels is needed for the series' figures, not for the Fisher table or the periodograms)
noise500.txt was made by
  /usr/bin/python3 -c "import numpy as np; r=np.random.default_rng(23); x=np.sin(np.arange(500)*2*np.pi/25)+r.standard_normal(500); np.savetxt('noise500.txt', x, fmt='%.4f')"
Exact figures are fractions rounded once to a double; scipy and statsmodels are asserted to agree
with them, and give the figures that have no exact form (normal tails, BDS, Box-Pierce, PACF).
"""
import sys
from fractions import Fraction
from itertools import permutations
from math import comb, factorial, floor, log10, sqrt
import os

import numpy as np
from scipy import stats
try:
    from statsmodels.stats.diagnostic import acorr_ljungbox
    from statsmodels.tsa.stattools import acovf, bds, levinson_durbin, pacf
except ImportError:
    pass


def lcg(count, sawtooth, x0=12345):
    out, s = [], x0
    for k in range(count):
        s = (16807 * s) % 2147483647
        out.append(float(s % 1000 + sawtooth * (k % 20)))
    return out


HERE = os.path.dirname(os.path.abspath(__file__))
SERIES = {
    'UpDown': [1., 3, 2, 4, 3, 5],
    'Ramp': [float(v) for v in range(1, 11)],
    'Alternating': [1., 3] * 5,
    'Ties': [2., 2, 5, 1, 1, 4, 4, 4, 3, 6, 2, 5, 5, 0, 3],
    'Lcg500': lcg(500, 60),
    'Noise500': [float(v) for v in np.loadtxt(os.path.join(HERE, 'noise500.txt'))],
}


def tails(counts, x):
    """Two-sided, lower P(X <= x), upper P(X >= x) of whole-number counts."""
    whole = sum(counts)
    lower = Fraction(sum(counts[:x + 1]), whole)
    upper = Fraction(sum(counts[x:]), whole)
    return [min(Fraction(1), 2 * min(lower, upper)), lower, upper]


def mahonian(n):
    row = [1]
    for size in range(2, n + 1):
        row = [sum(row[max(0, k - size + 1):k + 1]) for k in range(len(row) + size - 1)]
    return row


def mann_kendall(y):
    n = len(y)
    s = sum((y[j] > y[i]) - (y[j] < y[i]) for i in range(n) for j in range(i + 1, n))
    groups = {}
    for v in y:
        groups[v] = groups.get(v, 0) + 1
    var = Fraction(n * (n - 1) * (2 * n + 5) - sum(t * (t - 1) * (2 * t + 5) for t in groups.values()), 18)
    z = (s - (s > 0) + (s < 0)) / sqrt(float(var))
    tau = stats.kendalltau(range(n), y)
    out = {'s': s, 'var': float(var), 'z': z, 'tau_b': tau.statistic,
           'normal': [2 * stats.norm.sf(abs(z)), stats.norm.cdf(z), stats.norm.sf(z)]}
    if len(groups) == n and n <= 60:
        pairs = n * (n - 1) // 2
        inv = (pairs - s) // 2
        two, few_inv, many_inv = tails(mahonian(n), inv)
        out['exact'] = [float(two), float(many_inv), float(few_inv)]
        sp = stats.kendalltau(range(n), y, method='exact').pvalue
        assert abs(sp - float(two)) <= 1e-12 * max(1, float(two)), (sp, float(two))
    return out


def cox_stuart(y):
    n = len(y)
    c = (n + 1) // 2
    d = [y[i + c] - y[i] for i in range(n - c)]
    pos, neg = sum(v > 0 for v in d), sum(v < 0 for v in d)
    m = pos + neg
    counts = [comb(m, k) for k in range(m + 1)]
    two, lower, upper = tails(counts, pos)
    ref = stats.binomtest(pos, m, 0.5).pvalue
    assert abs(ref - float(two)) <= 1e-12 * max(1e-300, float(two)), (ref, float(two))
    return {'pairs': m, 'ties': n - c - m, 'positive': pos, 'exact': [float(two), float(lower), float(upper)]}


def bartels(y):
    n = len(y)
    ranks = stats.rankdata(y)  # average ranks
    a = [int(round(2 * r)) for r in ranks]
    num = sum((a[i] - a[i + 1]) ** 2 for i in range(n - 1))
    den = sum((v - (n + 1)) ** 2 for v in a)
    rvn = float(Fraction(num, den))
    var = float(Fraction(4 * (n - 2) * (5 * n * n - 2 * n - 9), 5 * n * (n + 1) * (n - 1) ** 2))
    z = (rvn - 2.0) / sqrt(var)
    out = {'rvn': rvn, 'var': var, 'z': z,
           'normal': [2 * stats.norm.sf(abs(z)), stats.norm.cdf(z), stats.norm.sf(z)]}
    if len(set(y)) == n and n <= 10:
        counts = [0] * ((n - 1) ** 3 + 1)
        for p in permutations(range(n)):
            counts[sum((p[i] - p[i + 1]) ** 2 for i in range(n - 1))] += 1
        out['exact'] = [float(v) for v in tails(counts, num // 4)]
    return out


def lags(n):
    return min(n - 1, floor(10 * log10(n)))


def box_pierce(y):
    x = np.asarray(y)
    m = lags(len(x))
    lb = acorr_ljungbox(x, lags=[m], boxpierce=True)
    # pacf() refuses M >= n/2; its own recursion on the same biased autocovariances does not.
    phi = levinson_durbin(acovf(x, adjusted=False, fft=False), nlags=m, isacov=True)[2][1:]
    if m < len(x) // 2:
        assert np.allclose(phi, pacf(x, nlags=m, method='ldb')[1:], rtol=0, atol=1e-14)
    return {'M': m, 'q': float(lb['bp_stat'].iloc[0]), 'p': float(lb['bp_pvalue'].iloc[0]), 'pacf': [float(v) for v in phi]}


def fisher_exact(g, q):
    # With g = a/b, every term is a whole number over b^(q-1): one fraction at the end.
    a, b = Fraction(g).as_integer_ratio()
    total, j = 0, 1
    while j <= q and j * a <= b:
        total += (-1) ** (j - 1) * comb(q, j) * (b - j * a) ** (q - 1)
        j += 1
    return Fraction(total, b ** (q - 1))


def periodogram(y):
    # As R's raw periodogram (detrended, no taper, no padding): the residuals of the
    # least-squares line on t = 1 .. n, t centred on (n + 1)/2.
    y = np.asarray(y, dtype=float)
    n = len(y)
    t = np.arange(1, n + 1) - (n + 1) / 2
    x = y - y.mean() - np.sum(y * t) / (n * (n * n - 1) / 12) * t
    if np.sum(x * x) <= n * (np.max(np.abs(y)) * 2.0 ** -38) ** 2:
        return 'none: a straight line, nothing but rounding is left'
    q = (n - 1) // 2
    ords = np.abs(np.fft.fft(x)[1:q + 1]) ** 2 / n
    k = int(np.argmax(ords)) + 1
    g = float(ords[k - 1] / ords.sum())
    return {'k': k, 'g': g, 'p': float(fisher_exact(g, q)), 'first': float(ords[0])}


def bds_ref(y):
    x = np.asarray(y)
    stat, p = bds(x, max_dim=5)
    return {'eps': 1.5 * x.std(ddof=1), 'stat': list(map(float, stat)), 'p': list(map(float, p))}


# Monthly-like: a rise of 2 a step, a season of 12 and LCG noise, as SeasonOnATrend in the test.
SEASON = [-20, -25, -10, -5, 0, 15, 35, 35, 15, -5, -20, -15]
SEASON_ON_A_TREND = [100. + 2 * t + SEASON[(t - 1) % 12] + v % 20 for t, v in zip(range(1, 145), lcg(144, 0))]

if len(sys.argv) > 1 and sys.argv[1] == 'periodogram':
    for name, y in list(SERIES.items()) + [('SeasonOnATrend', SEASON_ON_A_TREND)]:
        print(name, 'periodogram', periodogram(y))
    sys.exit()

if len(sys.argv) > 1 and sys.argv[1] == 'fisher':
    for g, q in [(0.5, 2), (0.6, 3), (0.4, 5), (0.25, 10), (0.3, 50), (0.1, 100), (0.01, 1000),
                 (0.002, 2000), (0.004, 2000), (0.005, 2000), (2 ** -10, 32767), (7 * 2 ** -15, 32767),
                 (0.5, 32767)]:
        print('fisher', repr(g), q, repr(float(fisher_exact(g, q))))
    sys.exit()

for name, y in SERIES.items():
    print(name, 'mann_kendall', mann_kendall(y))
    print(name, 'cox_stuart', cox_stuart(y))
    print(name, 'bartels', bartels(y))
    print(name, 'box_pierce', box_pierce(y))
    print(name, 'periodogram', periodogram(y))
    if len(y) > 6:
        print(name, 'bds', bds_ref(y))
print('mahonian sums', all(sum(mahonian(n)) == factorial(n) for n in range(1, 61)))
