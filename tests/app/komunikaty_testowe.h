#pragma once
// A message sink that writes down what the program would have shown, so that
// no test waits for a modal box.

#include <string>
#include <utility>
#include <vector>

#include "app/komunikaty.h"

class TZapisKomunikatow {
  public:
    TZapisKomunikatow()
        : poprzednie_(UstawUjscieKomunikatow(
              [this](const TKomunikatOkna& k) { komunikaty_.push_back(k); })) {}
    ~TZapisKomunikatow() { UstawUjscieKomunikatow(std::move(poprzednie_)); }
    TZapisKomunikatow(const TZapisKomunikatow&) = delete;
    TZapisKomunikatow& operator=(const TZapisKomunikatow&) = delete;

    const std::vector<TKomunikatOkna>& Komunikaty() const { return komunikaty_; }
    size_t Liczba() const { return komunikaty_.size(); }
    const TKomunikatOkna& Ostatni() const { return komunikaty_.back(); }
    void Wyczysc() { komunikaty_.clear(); }

  private:
    std::vector<TKomunikatOkna> komunikaty_;
    TUjscieKomunikatow poprzednie_;
};
