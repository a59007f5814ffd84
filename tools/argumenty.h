#pragma once
// The command line of zelvora-batch.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that cannot be understood; what() says why.
class TBladUzycia : public std::runtime_error {
  public:
    explicit TBladUzycia(const std::string& komunikat) : std::runtime_error(komunikat) {}
};

enum class TForma { tekst, xml };

struct TArgumenty {
    std::optional<std::string> plik;  // section file; the initial section without it
    std::optional<TForma> forma;      // chosen form; otherwise by the file name
    std::string podzX = "50", podzY = "100";
    bool srodek_ciezkosci = false;
    std::optional<std::string> plik_mn;
    int jezyk = 0;  // 0 Polish, 1 English
    bool pomoc = false;
};

extern const char* const tekst_uzycia;

// The arguments after the program name. Throws TBladUzycia.
TArgumenty CzytajArgumenty(const std::vector<std::string>& argumenty);

// The form a section file is read in: the chosen one, else .xml → XML, anything else text.
TForma FormaPliku(const TArgumenty& a);
