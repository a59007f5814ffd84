#pragma once
// A message for the user in both program languages, and the error that
// carries one. Core code throws TBlad (or a type derived from it); whoever
// shows the error picks the text of the current language.

#include <stdexcept>
#include <string>
#include <utility>

// Languages of the program: Polish at start, English on request.
enum TJezyk : int { jezyk_polski = 0, jezyk_angielski = 1 };

struct TKomunikat {
    std::string pl;  // Polish text
    std::string en;  // English text

    const std::string& Tekst(TJezyk jezyk) const { return jezyk == jezyk_polski ? pl : en; }
    bool operator==(const TKomunikat&) const = default;
};

// An error whose message exists in both languages; what() is the English one.
class TBlad : public std::runtime_error {
  public:
    explicit TBlad(TKomunikat komunikat)
        : std::runtime_error(komunikat.en), komunikat_(std::move(komunikat)) {}

    const TKomunikat& Komunikat() const { return komunikat_; }
    const std::string& Tekst(TJezyk jezyk) const { return komunikat_.Tekst(jezyk); }

  private:
    TKomunikat komunikat_;
};

// A broken promise between parts of the program rather than bad input. It
// should never be seen; if it is, it still reads as a message.
class TBladWewnetrzny : public TBlad {
  public:
    using TBlad::TBlad;
};

// The text of any exception in the given language: both texts for TBlad and
// for running out of memory, what() for anything else.
std::string TekstBledu(const std::exception& e, TJezyk jezyk);
