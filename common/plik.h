#pragma once
// Whole-file reading and writing with errors a user can read.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lang/komunikat.h"

// A file that could not be read or written. The message names the file and why.
class TBladPliku : public TBlad {
  public:
    explicit TBladPliku(TKomunikat komunikat) : TBlad(std::move(komunikat)) {}
};

// Why a system call failed (an errno value), in both languages, without a
// final period: "brak miejsca na urządzeniu" / "No space left on device".
TKomunikat OpisBleduSystemu(int kod);

// Saves `zawartosc` under `nazwa` the way the kind of file there calls for:
// - a regular file, or no file yet: the content goes to a new file with a
//   short name beside it, is synced and renamed over the name only when it is
//   complete, so a failed save leaves the previous file as it was; an existing
//   file keeps its permissions (and its owner where the system allows);
// - a symbolic link: followed, and its target saved as above in the target's
//   folder; the link stays a link;
// - anything else that exists (a device, a FIFO, /dev/stdout) is written
//   straight into, as a shell redirection would; a name that is this
//   process's standard output or error goes into that stream, after what the
//   program has printed so far.
// Throws TBladPliku naming the file.
void ZapiszPlikBezpiecznie(const std::string& nazwa, std::string_view zawartosc);

// Several files saved as one result: each regular (or new) file is written in
// full under a temporary name at Dodaj; devices, FIFOs and the standard
// streams, which cannot wait under another name, are written straight into at
// ZapiszWprost; the temporary files replace their files at Zatwierdz. Until
// Zatwierdz no regular file has changed: a failure, or the end of the object
// without Zatwierdz, removes the temporary files and leaves every file as it
// was. Each step throws TBladPliku naming the file, as ZapiszPlikBezpiecznie.
class TZapisRazem {
  public:
    TZapisRazem();
    ~TZapisRazem();
    TZapisRazem(const TZapisRazem&) = delete;
    TZapisRazem& operator=(const TZapisRazem&) = delete;

    void Dodaj(const std::string& nazwa, std::string zawartosc);
    void ZapiszWprost();
    void Zatwierdz();

  private:
    struct TPlik;
    std::vector<TPlik> pliki_;
};

// Checks, without writing anything, that a save under `nazwa` can begin: the
// folder exists and takes a new file, the name is not too long, an existing
// file or device is writable and is not a folder. Throws TBladPliku with the
// message the save itself would give. A save can still fail later (a full
// disk); this only spares a long computation whose result cannot be saved.
void SprawdzMiejsceZapisu(const std::string& nazwa);

// The whole content of a file, refused when it is larger than the limit.
std::string WczytajPlik(const std::string& nazwa, size_t najwiecej_bajtow = SIZE_MAX);
