#pragma once
// "Throws this type with this message", once for every test program.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "common/komunikat.h"

// Success when f() throws TWyjatek whose message contains every fragment: a
// TBlad's English text by default, or its Polish text for fragments given in
// `po_polsku`.
template <class TWyjatek, class F>
::testing::AssertionResult Rzuca(F&& f, std::vector<std::string> fragmenty,
                                 std::vector<std::string> po_polsku = {}) {
    try {
        f();
    } catch (const TWyjatek& e) {
        const auto brak = [](const std::string& tekst, const std::vector<std::string>& szukane)
            -> std::string {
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
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "threw another type: " << e.what();
    }
    return ::testing::AssertionFailure() << "threw nothing";
}
