/*
 * Minimises the sum of squared residuals of a caller's model by repeated linear approximation.
 * Each iteration of FitLeastSquares builds a Jacobian around the current parameters, forms the
 * normal equations and raises the damping until SolveSymmetric gives a step that lowers the cost.
 * Parameters, residuals and cost are replaced together, so they describe the same point when the
 * next iteration starts. The residual function runs on several threads at once and must not write
 * to shared state.
 */
#include "least_squares.h"

#include <cmath>
#include <thread>

namespace zephon::tools {
namespace {

double SumOfSquares(const Vector& values) {
  double sum = 0;
  for (double value : values) sum += value * value;
  return sum;
}

// Columns by forward differences, shared among a few threads: the model is pure.
void FillJacobian(const FitProblem& problem, const Vector& parameters, const Vector& residuals,
                  std::vector<Vector>& jacobian) {
  // Worker w takes columns w, w + 4, w + 8 and so on, so no two threads write the same column;
  // sixteen parameters give four columns each. The columns must already have their full length.
  constexpr std::size_t kThreads = 4;
  std::vector<std::thread> workers;
  for (std::size_t worker = 0; worker < kThreads; ++worker) {
    workers.emplace_back([&, worker] {
      Vector shifted;
      for (std::size_t p = worker; p < parameters.size(); p += kThreads) {
        Vector moved = parameters;
        moved[p] += problem.steps[p];
        problem.residuals(moved, shifted);
        for (std::size_t row = 0; row < residuals.size(); ++row)
          jacobian[p][row] = (shifted[row] - residuals[row]) / problem.steps[p];
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
}

}  // namespace

// Reads only the lower triangle of a, and overwrites its own copy with the factor.
void SolveSymmetric(std::vector<double> a, Vector& b) {
  // Cholesky with a floor on the pivots, so a degenerate direction gets no step.
  const std::size_t n = b.size();
  double largest = 0;
  for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, a[i * n + i]);
  for (std::size_t j = 0; j < n; ++j) {
    double pivot = a[j * n + j];
    for (std::size_t k = 0; k < j; ++k) pivot -= a[j * n + k] * a[j * n + k];
    // The floor is relative to the largest diagonal element. For rows (4, 2) and (2, 1) the second
    // pivot is 1 - 1 = 0, so with b = (8, 4) the second unknown stays 0 and the first becomes 2.
    const bool degenerate = pivot <= largest * 1e-14;
    a[j * n + j] = degenerate ? 0 : std::sqrt(pivot);
    for (std::size_t i = j + 1; i < n; ++i) {
      double value = a[i * n + j];
      for (std::size_t k = 0; k < j; ++k) value -= a[i * n + k] * a[j * n + k];
      a[i * n + j] = degenerate ? 0 : value / a[j * n + j];
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    double value = b[i];
    for (std::size_t k = 0; k < i; ++k) value -= a[i * n + k] * b[k];
    b[i] = a[i * n + i] == 0 ? 0 : value / a[i * n + i];
  }
  // Back substitution uses the transposed factor, hence a[k * n + i] instead of a[i * n + k].
  for (std::size_t i = n; i-- > 0;) {
    double value = b[i];
    for (std::size_t k = i + 1; k < n; ++k) value -= a[k * n + i] * b[k];
    b[i] = a[i * n + i] == 0 ? 0 : value / a[i * n + i];
  }
}

double FitLeastSquares(const FitProblem& problem, Vector& parameters) {
  const std::size_t n = parameters.size();
  Vector residuals, shifted;
  problem.residuals(parameters, residuals);
  const std::size_t m = residuals.size();
  double cost = SumOfSquares(residuals);
  double damping = 1e-3;
  std::vector<Vector> jacobian(n, Vector(m));
  for (int iteration = 0; iteration < problem.max_iterations; ++iteration) {
    FillJacobian(problem, parameters, residuals, jacobian);
    std::vector<double> normal(n * n);
    Vector gradient(n);
    for (std::size_t p = 0; p < n; ++p) {
      for (std::size_t q = 0; q <= p; ++q) {
        double sum = 0;
        for (std::size_t row = 0; row < m; ++row) sum += jacobian[p][row] * jacobian[q][row];
        normal[p * n + q] = normal[q * n + p] = sum;
      }
      double sum = 0;
      for (std::size_t row = 0; row < m; ++row) sum -= jacobian[p][row] * residuals[row];
      gradient[p] = sum;
    }
    bool improved = false;
    while (damping < 1e12) {
      std::vector<double> damped = normal;
      // Scaling the diagonal, rather than adding a constant, keeps the damping independent of each
      // parameter's unit.
      for (std::size_t p = 0; p < n; ++p) damped[p * n + p] *= 1 + damping;
      Vector step = gradient;
      SolveSymmetric(damped, step);
      Vector trial = parameters;
      for (std::size_t p = 0; p < n; ++p) trial[p] += step[p];
      problem.residuals(trial, shifted);
      const double trial_cost = SumOfSquares(shifted);
      // A NaN cost fails this comparison too, so such a trial is rejected and retried with a
      // shorter step.
      if (trial_cost < cost) {
        const double gain = (cost - trial_cost) / cost;
        parameters = trial;
        residuals = shifted;
        cost = trial_cost;
        damping = std::max(damping / 10, 1e-9);
        // A step with negligible gain is still kept, but it ends the fit.
        improved = gain > 1e-10;
        break;
      }
      damping *= 10;
    }
    if (!improved) break;
  }
  return std::sqrt(cost / static_cast<double>(m));
}

}  // namespace zephon::tools
