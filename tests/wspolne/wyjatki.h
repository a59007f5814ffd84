#pragma once
// "Throws this type with this message", once for every test program.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/komunikat.h"

// Success when f() throws TWyjatek for which `warunek` holds. `warunek` takes
// the exception and gives a bool or an AssertionResult; one that gives nothing
// checks with EXPECT_… itself. Another exception, or none, is a failure.
template <class TWyjatek, class F, class W>
::testing::AssertionResult RzucaTaki(F&& f, W&& warunek) {
    try {
        std::forward<F>(f)();
    } catch (const TWyjatek& e) {
        if constexpr (std::is_void_v<decltype(warunek(e))>) {
            warunek(e);
            return ::testing::AssertionSuccess();
        } else {
            return ::testing::AssertionResult(warunek(e));
        }
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "threw another type: " << e.what();
    }
    return ::testing::AssertionFailure() << "threw nothing";
}

// Success when f() throws TWyjatek whose message contains every fragment: a
// TBlad's English text by default, or its Polish text for fragments given in
// `po_polsku`.
template <class TWyjatek, class F>
::testing::AssertionResult Rzuca(F&& f, std::vector<std::string> fragmenty,
                                 std::vector<std::string> po_polsku = {}) {
    return RzucaTaki<TWyjatek>(std::forward<F>(f), [&](const TWyjatek& e) {
        const auto brak = [](const std::string& tekst,
                             const std::vector<std::string>& szukane) -> std::string {
            for (const std::string& s : szukane) {
                if (tekst.find(s) == std::string::npos) return s;
            }
            return {};
        };
        const std::string en = TekstBledu(e, jezyk_angielski);
        const std::string pl = TekstBledu(e, jezyk_polski);
        if (const std::string s = brak(en, fragmenty); !s.empty())
            return ::testing::AssertionFailure() << "message lacks '" << s << "': " << en;
        if (const std::string s = brak(pl, po_polsku); !s.empty())
            return ::testing::AssertionFailure() << "Polish message lacks '" << s << "': " << pl;
        return ::testing::AssertionSuccess();
    });
}

// Success when f() throws TWyjatek whose message is exactly `oczekiwany` in
// both languages.
template <class TWyjatek, class F>
::testing::AssertionResult RzucaKomunikat(F&& f, const TKomunikat& oczekiwany) {
    return RzucaTaki<TWyjatek>(std::forward<F>(f), [&](const TWyjatek& e) {
        const TKomunikat jest{TekstBledu(e, jezyk_polski), TekstBledu(e, jezyk_angielski)};
        if (jest == oczekiwany) return ::testing::AssertionSuccess();
        auto wynik = ::testing::AssertionFailure();
        if (jest.pl != oczekiwany.pl) {
            wynik << "Polish message\n  is: " << jest.pl << "\n  expected: " << oczekiwany.pl
                  << "\n";
        }
        if (jest.en != oczekiwany.en) {
            wynik << "message\n  is: " << jest.en << "\n  expected: " << oczekiwany.en << "\n";
        }
        return wynik;
    });
}
