#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/beton_wektorowo.h"
#include "engine/beton_wektorowo_prawa.h"
#include "engine/materialy.h"

namespace {

// The largest relative error of the vector power aⁿ over `a`, against the
// long double power.
long double NajwiekszyBlad(float n, const std::vector<double>& a) {
    TStaleBetonu s = StaleBetonu(90);
    s.n = n;
    const wektor::TPrawoPotega prawo(StaleWektorowe(s, 60), nullptr, nullptr, nullptr);
    long double najwiekszy = 0;
    for (size_t i = 0; i < a.size(); i += wektor::szerokosc) {
        wektor::v8d x = wektor::Rowne<wektor::v8d>(1.0);
        for (size_t l = 0; l < wektor::szerokosc && i + l < a.size(); ++l) x[l] = a[i + l];
        const wektor::v8d y = prawo.Potega(x);
        for (size_t l = 0; l < wektor::szerokosc; ++l) {
            const long double dokladnie = std::pow(static_cast<long double>(x[l]), n);
            najwiekszy = std::max(najwiekszy, std::fabs(y[l] - dokladnie) / dokladnie);
        }
    }
    return najwiekszy;
}

// The separable forms' margin allows 2⁻⁵⁰ for the power of each cell's
// distance; a table entry or a reduction off by one would show far above it.
TEST(PotegaWektorowo, W2Do50OdPotegi) {
    std::vector<double> a;
    std::mt19937_64 los(2026);
    std::uniform_real_distribution<double> wykladnik(-400, 400), blisko(-14, 4);
    for (int i = 0; i < 40000; ++i) a.push_back(std::exp2(wykladnik(los)));
    for (int i = 0; i < 40000; ++i) a.push_back(std::exp2(blisko(los)));
    // Powers of two, the sixteen table boundaries and their neighbours.
    for (int k = -20; k <= 20; ++k) {
        for (int j = 0; j <= 16; ++j) {
            const double m = std::ldexp(1.0 + j / 16.0, k);
            a.insert(a.end(), {std::nextafter(m, 0.0), m, std::nextafter(m, 4.0)});
        }
    }
    a.insert(a.end(), {0x1p-400, 0x1p400, 1.0});
    for (const float fck : {55.0f, 60.0f, 70.0f, 80.0f, 90.0f}) {
        const float n = StaleBetonu(fck).n;
        EXPECT_LE(NajwiekszyBlad(n, a), 0x1p-50L) << "fck " << fck << ", n = " << n;
    }
    for (const float n : {1.0f, 1.5f, 2.0f})
        EXPECT_LE(NajwiekszyBlad(n, a), 0x1p-50L) << "n = " << n;
}

}  // namespace
