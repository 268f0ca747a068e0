// Damped least squares (Levenberg-Marquardt) for the element-file fitter: a model
// maps a parameter vector to a vector of residuals; the Jacobian is taken by forward
// differences with a step per parameter.
#pragma once

#include <functional>
#include <vector>

namespace zephon::tools {

using Vector = std::vector<double>;

// Residuals (model - reference) for a parameter vector.
using ResidualFunction = std::function<void(const Vector& parameters, Vector& residuals)>;

struct FitProblem {
  ResidualFunction residuals;
  std::vector<double> steps;  // finite-difference step of each parameter
  int max_iterations = 30;
};

// Improves `parameters` in place; returns the final root-mean-square residual.
double FitLeastSquares(const FitProblem& problem, Vector& parameters);

// Solves the symmetric positive (semi)definite system a x = b in place of b; a is
// n x n, row by row. Near-singular directions are left at zero.
void SolveSymmetric(std::vector<double> a, Vector& b);

}  // namespace zephon::tools
