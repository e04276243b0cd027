// orvane response against closed forms computed here: for a four-way split
// with its own gain, polarity and delay per band, every band's and each
// channel's summed magnitude, phase and group delay in the CSV agree with
//   H = gain * polarity * e^(-jwD) * H_prototype(f)
// (the analytic band responses of support/analytic_response.h, the group
// delay from their phase by a central difference); and the plot draws the
// sum of a plain Linkwitz-Riley split where its closed form lies.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "host/response_files.h"
#include "support/four_way_split.h"
#include "support/host_test_support.h"

namespace trivo {
namespace {

using testing::AnalyticResponse;
using testing::BandFinish;
using testing::Complex;
using testing::Prototype;

constexpr double kRate = 48000;
constexpr long double kPiL = 3.141592653589793238462643383279502884L;

Complex Band(int b, const BandFinish& finish, long double f) {
  const long double gain = std::pow(10.0L, finish.gainDb / 20.0L) * (finish.inverted ? -1 : 1);
  const long double w = 2 * kPiL * f / kRate;
  return gain * std::polar(1.0L, -w * finish.delaySamples) *
         AnalyticResponse(Prototype::kLinkwitzRiley, 4, testing::kFourWayBands[b], kRate,
                          static_cast<double>(f));
}

// The curve's closed form: one band (1..4), or the sum (0).
Complex Expected(int band, const BandFinish finish[4], long double f) {
  if (band > 0) return Band(band - 1, finish[band - 1], f);
  Complex sum = 0;
  for (int b = 0; b < 4; ++b) sum += Band(b, finish[b], f);
  return sum;
}

long double GroupDelayMs(int band, const BandFinish finish[4], long double f) {
  const long double step = f * 1e-5L;
  const Complex ratio = Expected(band, finish, f + step) / Expected(band, finish, f - step);
  return -std::arg(ratio) / (2 * kPiL * 2 * step) * 1000;
}

std::vector<std::vector<double>> ReadCsv(const std::string& path, std::vector<std::string>* header) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  std::istringstream names(line);
  for (std::string name; std::getline(names, name, ',');) header->push_back(name);
  std::vector<std::vector<double>> rows;
  while (std::getline(file, line)) {
    std::istringstream cells(line);
    std::vector<double> row;
    for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::strtod(cell.c_str(), nullptr));
    rows.push_back(row);
  }
  return rows;
}

TEST(Response, CsvMatchesTheClosedForms) {
  if (!testing::FileExists(testing::kRealEffectPath)) {
    GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
  }
  const BandFinish finish[4] = {{-3.5, false, 0}, {2.0, true, 37}, {0.0, false, 5}, {-6.0, true, 120}};
  testing::ScratchDirectory dir;
  std::vector<std::string> words = {"response", "-o", dir.File("r.csv"), "--plugin",
                                    testing::kRealEffectPath, "--points", "61"};
  const auto settings = testing::FourWaySplitWords("Linkwitz-Riley", "24 dB/oct", finish);
  words.insert(words.end(), settings.begin(), settings.end());
  const testing::ProgramRun run = testing::RunOrvane(words);
  ASSERT_EQ(run.exitStatus, 0) << run.err;

  std::vector<std::string> header;
  const auto rows = ReadCsv(dir.File("r.csv"), &header);
  ASSERT_EQ(header.size(), 1u + 10 * 3);
  EXPECT_EQ(header[0], "frequency_hz");
  EXPECT_EQ(header[1], "left_band1_db");
  EXPECT_EQ(header[13], "left_sum_db");
  EXPECT_EQ(header[30], "right_sum_ms");
  ASSERT_EQ(rows.size(), 61u);
  EXPECT_NEAR(rows.front()[0], 10.0, 1e-9);
  EXPECT_NEAR(rows.back()[0], 20000.0, 1e-6);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), header.size());
    const long double f = row[0];
    for (int curve = 0; curve < 10; ++curve) {
      const int band = (curve % 5 + 1) % 5;  // 1..4, then 0 for the sum
      const Complex h = Expected(band, finish, f);
      const double db = 20 * std::log10(static_cast<double>(std::abs(h)));
      const std::string& name = header[1 + 3 * curve];
      if (db < -100) continue;  // below what the figures claim
      EXPECT_NEAR(row[1 + 3 * curve], db, 0.01) << name << " at " << f;
      if (db < -60) continue;  // phase and delay of the deep stop band are left out
      const double measuredDeg = row[2 + 3 * curve];
      const Complex measured = std::polar(1.0L, static_cast<long double>(measuredDeg) * kPiL / 180);
      const double offDegrees = static_cast<double>(std::abs(std::arg(measured / h)) * 180 / kPiL);
      EXPECT_LT(offDegrees, 0.05) << name << " phase at " << f;
      const double tau = static_cast<double>(GroupDelayMs(band, finish, f));
      EXPECT_NEAR(row[3 + 3 * curve], tau, 1e-4 + 1e-4 * std::fabs(tau)) << name << " delay at " << f;
    }
  }
}

TEST(Response, PlotDrawsThreePanesWithTheSumWhereItsClosedFormLies) {
  if (!testing::FileExists(testing::kRealEffectPath)) {
    GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
  }
  const BandFinish plain[4] = {};
  testing::ScratchDirectory dir;
  std::vector<std::string> words = {"response", "-o", dir.File("r.png"), "--plugin",
                                    testing::kRealEffectPath};
  const auto settings = testing::FourWaySplitWords("Linkwitz-Riley", "24 dB/oct", plain);
  words.insert(words.end(), settings.begin(), settings.end());
  const testing::ProgramRun run = testing::RunOrvane(words);
  ASSERT_EQ(run.exitStatus, 0) << run.err;

  cairo_surface_t* image = cairo_image_surface_create_from_png(dir.File("r.png").c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  // The layout for curves whose highest point is 0 dB: magnitude up to 6 dB.
  ResponseSet flat;
  flat.frequencies = {10, 20000};
  flat.curves = {{"left_sum", 0, 0, {{0, 0, 0}, {0, 0, 0}}}};
  const PlotGeometry g = PlotGeometryFor(flat);
  EXPECT_EQ(cairo_image_surface_get_width(image), g.width);
  EXPECT_EQ(cairo_image_surface_get_height(image), g.height);
  EXPECT_EQ(g.panes[0].high, 6);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  auto dark = [&](int x, int y) {
    const unsigned char* p = data + y * stride + 4 * x;
    return p[0] < 90 && p[1] < 90 && p[2] < 90;
  };
  // The sums (black) lie where their closed form puts them (within a dB of
  // 0 dB: a four-way split with band passes is not quite flat), 2 pixels.
  for (double f : {50.0, 300.0, 1000.0, 2500.0, 6000.0, 15000.0}) {
    const double db = 20 * std::log10(static_cast<double>(std::abs(Expected(0, plain, f))));
    EXPECT_LT(std::fabs(db), 1.5) << f;
    const int x = static_cast<int>(std::lround(g.X(f)));
    const int y0 = static_cast<int>(std::lround(g.Y(0, db)));
    bool found = false;
    for (int y = y0 - 2; y <= y0 + 2; ++y) {
      for (int dx = -1; dx <= 1; ++dx) found = found || dark(x + dx, y);
    }
    std::string column;
    for (int y = y0 - 6; y <= y0 + 6; ++y) {
      const unsigned char* p = data + y * stride + 4 * x;
      column += std::to_string(y) + ":" + std::to_string(p[2]) + "," + std::to_string(p[1]) + "," + std::to_string(p[0]) + " ";
    }
    EXPECT_TRUE(found) << "no sum at " << db << " dB at " << f << " Hz: " << column;
  }
  // Each band's colour appears in each pane.
  for (int band = 1; band <= 4; ++band) {
    double rgb[3];
    ResponseCurve curve;
    curve.band = band;
    CurveColour(curve, rgb);
    for (int pane = 0; pane < 3; ++pane) {
      int count = 0;
      for (int y = static_cast<int>(g.panes[pane].top); y < g.panes[pane].bottom; ++y) {
        for (int x = static_cast<int>(g.panes[pane].left); x < g.panes[pane].right; ++x) {
          const unsigned char* p = data + y * stride + 4 * x;
          count += std::abs(p[2] - rgb[0] * 255) < 30 && std::abs(p[1] - rgb[1] * 255) < 30 &&
                   std::abs(p[0] - rgb[2] * 255) < 30;
        }
      }
      EXPECT_GT(count, 50) << "band " << band << " in pane " << pane;
    }
  }
  cairo_surface_destroy(image);
}

}  // namespace
}  // namespace trivo
