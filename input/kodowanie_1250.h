#pragma once
// The Windows-1250 code page of the text form, converted to and from UTF-8
// with iconv, so that Polish letters survive a save and a load.

#include <iconv.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One iconv conversion, open for the life of the object.
class TIconv {
  public:
    // Throws TBladDanych naming the file when the system lacks the conversion.
    TIconv(const char* do_kodowania, const char* z_kodowania, const std::string& nazwa_pliku);
    ~TIconv();
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

  protected:
    iconv_t konwersja_;
};

// Windows-1250 bytes to UTF-8.
class TDekoder1250 : private TIconv {
  public:
    explicit TDekoder1250(const std::string& nazwa_pliku);
    // A byte the code page leaves undefined becomes U+FFFD.
    std::string operator()(std::string_view bajty);
};

// UTF-8 to Windows-1250 bytes.
class TKoder1250 : private TIconv {
  public:
    explicit TKoder1250(const std::string& nazwa_pliku);
    // Appends the bytes of `tekst`, which must be valid UTF-8, to `cel`. Gives
    // nullopt when done, else the offset in `tekst` of the first character the
    // code page cannot hold (`cel` is then incomplete).
    std::optional<size_t> Dopisz(std::string_view tekst, std::string& cel);
};
