# Reference figures for the report's tests, from R's own functions and the textbook formulas.
# Usage: Rscript report_reference.R   (R 4.2; base packages only)
# Prints, for each series of test_report.cpp, every figure with 17 significant digits.

lcg <- function(count, x0 = 12345) {
  # The minimal standard generator: 16807 * x stays below 2^53, so the integers are exact.
  x <- numeric(count)
  s <- x0
  for (i in seq_len(count)) {
    s <- (16807 * s) %% 2147483647
    x[i] <- s
  }
  x
}

series <- list(
  up_down = c(1, 3, 2, 4, 3, 5),
  ramp = 1:10,
  alternating = rep(c(1, 3), 5),
  constant = rep(5, 10),
  ties = c(2, 2, 5, 1, 1, 4, 4, 4, 3, 6, 2, 5, 5, 0, 3),
  lcg500 = (lcg(500) %% 1000) + 60 * ((0:499) %% 20),
  lcg65535 = lcg(65535) %% 1000
)
lags_of <- list(up_down = 1, ramp = 1, alternating = 1, constant = 5, ties = 3, lcg500 = 50,
                lcg65535 = 50)

p3 <- function(z) c(two = 2 * pnorm(-abs(z)), lower = pnorm(z), upper = pnorm(z, lower.tail = FALSE))

cyclic <- function(y, m) {
  n <- length(y)
  m1 <- mean(y[1:(n - m)]); m2 <- mean(y[(m + 1):n])
  a <- y - m1; b <- y[((0:(n - 1)) + m) %% n + 1] - m2
  sum(a * b) / sqrt(sum(a^2) * sum(b^2))
}

show <- function(name, value) cat(sprintf("  %-22s %s\n", name, paste(sprintf("%.17g", value), collapse = " ")))

for (name in names(series)) {
  y <- as.numeric(series[[name]]); n <- length(y)
  cat(name, "n =", n, "\n")
  show("mean min max", c(mean(y), min(y), max(y)))
  d <- diff(y)
  U <- sum(d > 0); ties <- sum(d == 0)
  EU <- (n - 1) / 2; VU <- (n + 1) / 12; zU <- (U - EU) / sqrt(VU)
  show("rise U ties E Var z", c(U, ties, EU, VU, zU))
  show("rise p two lower upper", p3(zU))
  a <- y[2:(n - 1)]; l <- y[1:(n - 2)]; r <- y[3:n]
  T <- sum((l < a & r < a) | (l > a & r > a))
  ET <- 2 * (n - 2) / 3; VT <- (16 * n - 29) / 90; zT <- (T - ET) / sqrt(VT)
  show("turn T E Var z", c(T, ET, VT, zT))
  show("turn p two lower upper", p3(zT))
  med <- median(y); kept <- y[y != med]; s <- kept > med
  n1 <- sum(s); n2 <- sum(!s); N <- n1 + n2
  show("runs median at a b", c(med, n - N, n1, n2))
  if (n1 > 0 && n2 > 0) {
    R <- 1 + sum(s[-1] != s[-N])
    ER <- 2 * n1 * n2 / N + 1; VR <- 2 * n1 * n2 * (2 * n1 * n2 - N) / (N^2 * (N - 1))
    zR <- (R - ER) / sqrt(VR)
    show("runs R E Var z", c(R, ER, VR, zR))
    show("runs p two lower upper", p3(zR))
  }
  M <- min(n - 1, floor(10 * log10(n)))
  show("band M", c(1.96 / sqrt(n), M))
  if (var(y) > 0) {
    r <- acf(y, lag.max = M, plot = FALSE)$acf[-1]
    show("acf r_1..r_M", r)
    show("cyclic C_1..C_M", sapply(1:M, function(m) cyclic(y, m)))
    bt <- Box.test(y, lag = M, type = "Ljung-Box")
    # Box.test gives 1 - pchisq(Q), which loses a small p-value; the upper tail keeps it.
    show("Ljung-Box Q df p", c(bt$statistic, bt$parameter,
                               pchisq(bt$statistic, bt$parameter, lower.tail = FALSE)))
    show("cyclic at m", c(lags_of[[name]], cyclic(y, lags_of[[name]])))
  }
}
