/*
 * Fits Kepler elements and periodic corrections to reference positions by least squares, using the
 * engine's own evaluation so that the result suits the program that will use it. FitBody starts
 * from plain elements, adds sinusoids one at a time where the remaining error is strongest, then
 * fits everything together in space. The two refinement functions start from such models and
 * adjust a planet or the Earth to longitudes and latitudes as seen in the sky. Packing translates
 * between a model and the flat parameter vector, and FitPacked joins it to the solver for both
 * kinds of residual.
 */
#include "element_fit.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/planet_theory.h"
#include "least_squares.h"

namespace zephon::tools {
namespace {

// 10 degrees a century is a period of 36 centuries and 12000 one of 3 years. With steps of 15 the
// grid has 800 rates.
constexpr double kLowestRateDegPerCentury = 10;
constexpr double kHighestRateDegPerCentury = 12000;
constexpr double kRateGridStep = 15;
constexpr int kSearchStride = 3;  // every third sample is enough to find a peak

std::array<double, 3> Position(const BodyElements& body, double t_centuries) {
  const Vector3 p = ComputeHeliocentricState(body, t_centuries).position_au;
  return {p.x, p.y, p.z};
}

// One series alone, through the program's own evaluation.
double SeriesValueAu(const CorrectionSeries& series, double t_centuries) {
  BodyElements alone;
  alone.corrections = {series};
  return ComputePeriodicCorrections(alone, t_centuries)[0];
}

// The parameter vector: the sixteen element values (less node and inclination for a
// body in the ecliptic), then per series its polynomial and per term a, b, rate, where
// the term is a cos(rate T) + b sin(rate T).
class Packing {
 public:
  explicit Packing(const BodyFitSetup& setup) : setup_(setup) {}

  Vector Pack(const BodyElements& model) const {
    Vector values;
    const KeplerElements& e = model.kepler;
    AppendPolynomial(values, e.mean_anomaly_deg);
    AppendPolynomial(values, e.eccentricity);
    values.push_back(e.semi_major_axis_au);
    AppendPolynomial(values, e.perihelion_argument_deg);
    if (!setup_.in_ecliptic_plane) {
      AppendPolynomial(values, e.ascending_node_deg);
      AppendPolynomial(values, e.inclination_deg);
    }
    for (const CorrectionSeries& series : model.corrections) {
      AppendPolynomial(values, series.base_au);
      for (const PeriodicTerm& term : series.terms) {
        // A cos(rate T + phase) expands to a = A cos(phase) and b = -A sin(phase). The value is
        // linear in a and b, so a term of zero amplitude can still grow in either direction,
        // whereas its phase alone would have no effect. Amplitude 2 and phase 30 give a = 1.732
        // and b = -1.
        const double phase = term.phase_deg * kDegree;
        values.push_back(term.amplitude_au * std::cos(phase));
        values.push_back(-term.amplitude_au * std::sin(phase));
        values.push_back(term.rate_deg_per_century);
      }
    }
    return values;
  }

  // `shape` gives the number of series and terms.
  BodyElements Unpack(const Vector& values, const BodyElements& shape) const {
    // Starting from the shape keeps what is not packed, such as the node and inclination of a body
    // in the ecliptic.
    BodyElements model = shape;
    std::size_t at = 0;
    KeplerElements& e = model.kepler;
    e.mean_anomaly_deg = TakePolynomial(values, at);
    e.eccentricity = TakePolynomial(values, at);
    e.semi_major_axis_au = values[at++];
    e.perihelion_argument_deg = TakePolynomial(values, at);
    if (!setup_.in_ecliptic_plane) {
      e.ascending_node_deg = TakePolynomial(values, at);
      e.inclination_deg = TakePolynomial(values, at);
    }
    for (CorrectionSeries& series : model.corrections) {
      series.base_au = TakePolynomial(values, at);
      for (PeriodicTerm& term : series.terms) {
        const double a = values[at++], b = values[at++];
        // The amplitude comes back non-negative and the phase between -180 and 180 degrees, so a
        // term may return in another but equal form: -2 at 30 degrees becomes 2 at -150.
        term.amplitude_au = std::hypot(a, b);
        term.phase_deg = std::atan2(-b, a) / kDegree;
        term.rate_deg_per_century = values[at++];
      }
    }
    return model;
  }

  // One step for each packed value, in its unit: 1e-6 for angles, 1e-8 for eccentricity and
  // semi-major axis, 1e-7 au for corrections. The rate's 1e-3 is coarser because its effect is
  // scaled by a small amplitude: for a term of 0.001 au at T = 1 it moves the value by at most
  // about 1.7e-8 au.
  std::vector<double> Steps(const BodyElements& shape) const {
    std::vector<double> steps;
    const auto polynomial = [&](double step) { steps.resize(steps.size() + 3, step); };
    polynomial(1e-6);
    polynomial(1e-8);
    steps.push_back(1e-8);
    polynomial(1e-6);
    if (!setup_.in_ecliptic_plane) {
      polynomial(1e-6);
      polynomial(1e-6);
    }
    for (const CorrectionSeries& series : shape.corrections) {
      polynomial(1e-7);
      for (std::size_t term = 0; term < series.terms.size(); ++term)
        for (double step : {1e-7, 1e-7, 1e-3}) steps.push_back(step);
    }
    return steps;
  }

 private:
  static constexpr double kDegree = 3.14159265358979323846 / 180;
  static void AppendPolynomial(Vector& values, const ElementPolynomial& p) {
    for (double coefficient : {p.a0, p.a1, p.a2}) values.push_back(coefficient);
  }
  static ElementPolynomial TakePolynomial(const Vector& values, std::size_t& at) {
    ElementPolynomial p{values[at], values[at + 1], values[at + 2]};
    at += 3;
    return p;
  }
  const BodyFitSetup& setup_;
};

using ModelResiduals = std::function<void(const BodyElements& model, Vector& residuals)>;

// Fits every packed value of `model` (the shape of its series kept) to the residuals.
double FitPacked(const BodyFitSetup& setup, BodyElements& model, const ModelResiduals& model_residuals, int iterations) {
  const Packing packing(setup);
  // The copy stays fixed during the fit and supplies the series and term counts that the vector
  // itself does not record.
  const BodyElements shape = model;
  FitProblem problem;
  problem.max_iterations = iterations;
  problem.steps = packing.Steps(shape);
  problem.residuals = [&](const Vector& parameters, Vector& residuals) {
    model_residuals(packing.Unpack(parameters, shape), residuals);
  };
  Vector parameters = packing.Pack(model);
  const double rms = FitLeastSquares(problem, parameters);
  model = packing.Unpack(parameters, shape);
  return rms;
}

// Gives three residuals a sample, model minus reference in au, so the axes and samples weigh
// equally.
double FitModel(const BodyFitSetup& setup, const ReferenceTrack& track, BodyElements& model, int iterations) {
  return FitPacked(setup, model, [&](const BodyElements& trial, Vector& residuals) {
    residuals.resize(track.t_centuries.size() * 3);
    for (std::size_t s = 0; s < track.t_centuries.size(); ++s) {
      const auto position = Position(trial, track.t_centuries[s]);
      for (int axis = 0; axis < 3; ++axis) residuals[3 * s + axis] = position[axis] - track.position_au[s][axis];
    }
  }, iterations);
}

// Longitude and latitude errors, arc-seconds, of a planet seen from the Earth.
void AppendSkyResiduals(const SkyTrack& track, const std::vector<HeliocentricState>& planet,
                        const std::vector<HeliocentricState>& earth, Vector& residuals) {
  for (std::size_t s = 0; s < track.t_centuries.size(); ++s) {
    const PlanetPosition seen = ComputeGeocentricPosition(planet[s], earth[s], track.nutation_deg[s]);
    // The remainder takes the short way round the circle: 359.999 against 0.001 degrees is -7.2
    // arc-seconds, not 1295992.8. Without it a sample near 0 degrees would dominate the fit.
    residuals.push_back(std::remainder(seen.longitude_deg - track.longitude_deg[s], 360.0) * 3600);
    residuals.push_back((seen.latitude_deg - track.latitude_deg[s]) * 3600);
  }
}

std::vector<HeliocentricState> States(const BodyElements& model, const std::vector<double>& t_centuries) {
  std::vector<HeliocentricState> states;
  states.reserve(t_centuries.size());
  for (double t : t_centuries) states.push_back(ComputeHeliocentricState(model, t));
  return states;
}

// Reference minus model along one axis.
std::vector<double> AxisResidual(const BodyElements& model, const ReferenceTrack& track, int axis) {
  std::vector<double> residual(track.t_centuries.size());
  for (std::size_t s = 0; s < residual.size(); ++s)
    residual[s] = track.position_au[s][axis] - Position(model, track.t_centuries[s])[axis];
  return residual;
}

// Variance of the residual that the best sinusoid of this rate explains (sampled every
// stride).
double PeriodogramPower(const ReferenceTrack& track, const std::vector<double>& residual, double rate) {
  // Sums for the two normal equations of the best a and b. The cross sum cs is kept because cosine
  // and sine are not orthogonal over a finite span.
  double cc = 0, ss = 0, cs = 0, rc = 0, rs = 0;
  for (std::size_t s = 0; s < residual.size(); s += kSearchStride) {
    const double angle = rate * track.t_centuries[s] * 3.14159265358979323846 / 180;
    const double c = std::cos(angle), si = std::sin(angle);
    cc += c * c, ss += si * si, cs += c * si, rc += residual[s] * c, rs += residual[s] * si;
  }
  const double det = cc * ss - cs * cs;
  // The equations have no single solution when the sine and cosine columns are proportional. At
  // rate 0 the sines vanish and the determinant is 0, so such a rate counts as explaining nothing.
  if (det <= 0) return 0;
  const double a = (rc * ss - rs * cs) / det, b = (rs * cc - rc * cs) / det;
  return a * rc + b * rs;  // variance the sinusoid explains
}

double StrongestRate(const ReferenceTrack& track, const std::vector<double>& residual) {
  // Starting below zero lets the first rate win even if its power is 0.
  double best_rate = kLowestRateDegPerCentury, best_power = -1;
  for (double rate = kLowestRateDegPerCentury; rate <= kHighestRateDegPerCentury; rate += kRateGridStep) {
    const double power = PeriodogramPower(track, residual, rate);
    if (power > best_power) best_power = power, best_rate = rate;
  }
  // Golden-section refinement inside the grid cell on either side.
  double low = best_rate - kRateGridStep, high = best_rate + kRateGridStep;
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  // A round keeps 0.618 of the interval, so 30 rounds shrink its width of 30 to about 0.00002
  // degrees a century. The method assumes a single peak between the limits. After a best rate of
  // 10 the lower limit is -5, which does no harm as a rate and its negative explain the same
  // power.
  for (int round = 0; round < 30; ++round) {
    const double left = high - ratio * (high - low), right = low + ratio * (high - low);
    if (PeriodogramPower(track, residual, left) > PeriodogramPower(track, residual, right))
      high = right;
    else
      low = left;
  }
  return (low + high) / 2;
}

// Fits one series alone to what the rest of the model leaves on its axis: `residual` is
// the reference less the whole model, so the series' own part is added back first.
void FitSeries(const ReferenceTrack& track, std::vector<double> residual, CorrectionSeries& series) {
  for (std::size_t s = 0; s < residual.size(); ++s) residual[s] += SeriesValueAu(series, track.t_centuries[s]);
  BodyFitSetup setup;
  setup.in_ecliptic_plane = true;
  const Packing packing(setup);
  BodyElements shape;
  shape.corrections = {series};
  // An in-plane setup packs ten element values ahead of the series; only the series'
  // values are fitted here.
  const std::size_t element_values = 10;
  FitProblem problem;
  problem.max_iterations = 10;
  const std::vector<double> all_steps = packing.Steps(shape);
  problem.steps.assign(all_steps.begin() + element_values, all_steps.end());
  const Vector packed = packing.Pack(shape);
  Vector parameters(packed.begin() + element_values, packed.end());
  const auto unpack = [&](const Vector& values) {
    // Unpack expects a full vector, so the unused element values are put back in front and only
    // the series is taken from the result.
    Vector full(packed.begin(), packed.begin() + element_values);
    full.insert(full.end(), values.begin(), values.end());
    return packing.Unpack(full, shape).corrections[0];
  };
  problem.residuals = [&](const Vector& values, Vector& residuals) {
    BodyElements alone;
    alone.corrections = {unpack(values)};
    residuals.resize(residual.size());
    for (std::size_t s = 0; s < residual.size(); ++s)
      residuals[s] = ComputePeriodicCorrections(alone, track.t_centuries[s])[0] - residual[s];
  };
  FitLeastSquares(problem, parameters);
  series = unpack(parameters);
}

}  // namespace

BodyFit FitBody(const BodyFitSetup& setup, const ReferenceTrack& track) {
  BodyElements model;
  model.kepler = setup.start;
  // The plain ellipse is fitted first, so that the search for periodic terms sees only what it
  // cannot explain.
  FitModel(setup, track, model, 40);
  // The first series corrects y, the second x and the third z. There must be no more than three
  // term counts.
  constexpr int kCorrectedAxis[3] = {1, 0, 2};
  for (std::size_t series = 0; series < setup.term_counts.size(); ++series) {
    model.corrections.emplace_back();
    // The residual is taken afresh for each term, so the search finds the strongest rate left
    // after the earlier terms have been fitted.
    for (int term = 0; term < setup.term_counts[series]; ++term) {
      const int axis = kCorrectedAxis[series];
      const double rate = StrongestRate(track, AxisResidual(model, track, axis));
      // Zero amplitude leaves the model unchanged until FitSeries gives the term its size; only
      // the rate needs a good starting value.
      model.corrections[series].terms.push_back({0, rate, 0});
      FitSeries(track, AxisResidual(model, track, axis), model.corrections[series]);
    }
  }
  BodyFit fit;
  // Elements and series were fitted separately so far. This pass frees them together, so the
  // elements can give up what the series now explain.
  fit.rms_au = FitModel(setup, track, model, 40);
  fit.body = model;
  for (std::size_t s = 0; s < track.t_centuries.size(); ++s) {
    const auto position = Position(model, track.t_centuries[s]);
    double squared = 0;
    // The largest error is a distance in space, not the worst single axis: errors of 3, 4 and 0
    // count as 5.
    for (int axis = 0; axis < 3; ++axis) squared += std::pow(position[axis] - track.position_au[s][axis], 2);
    fit.largest_au = std::max(fit.largest_au, std::sqrt(squared));
  }
  return fit;
}

double RefinePlanetOnSky(const BodyFitSetup& setup, const SkyTrack& track, const BodyElements& earth,
                         BodyElements& planet) {
  // The Earth stays fixed here, so its states are computed once, while the planet's are computed
  // again for each trial.
  const std::vector<HeliocentricState> earth_states = States(earth, track.t_centuries);
  const double rms = FitPacked(setup, planet, [&](const BodyElements& trial, Vector& residuals) {
    // AppendSkyResiduals only adds to the vector, so values from the previous trial must be
    // removed first.
    residuals.clear();
    AppendSkyResiduals(track, States(trial, track.t_centuries), earth_states, residuals);
  }, 25);
  return rms;
}

// Fits the one Earth that best serves the given planets together, with the planets held fixed.
// Track p belongs to planet p, and there must be at least one track.
double RefineEarthOnSky(const BodyFitSetup& setup, const std::vector<SkyTrack>& tracks,
                        const std::vector<BodyElements>& planets, BodyElements& earth) {
  std::vector<std::vector<HeliocentricState>> planet_states;
  for (std::size_t p = 0; p < planets.size(); ++p) planet_states.push_back(States(planets[p], tracks[p].t_centuries));
  return FitPacked(setup, earth, [&](const BodyElements& trial, Vector& residuals) {
    residuals.clear();
    // The Earth is evaluated at the first track's times and paired by index with the states of the
    // others, so the tracks must share the same sample times.
    const std::vector<HeliocentricState> earth_states = States(trial, tracks[0].t_centuries);
    for (std::size_t p = 0; p < planets.size(); ++p) AppendSkyResiduals(tracks[p], planet_states[p], earth_states, residuals);
  }, 25);
}

}  // namespace zephon::tools
