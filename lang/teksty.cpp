#include "lang/teksty.h"

#include <vector>

#define ADRES "zelvora@example.org"

const char* const adres_kontaktowy = ADRES;

// clang-format off
const char* const teksty[2 * liczba_pozycji] = {
    "Powierzchnia interakcji N-M", "N-M interaction surface",
    "Powierzchnia interakcji N-M", "N-M interaction surface",
    "Obliczenia", "Calculate",
    "Dane", "Data",
    "Zapisz M-N", "Save M-N",
    "Program został wykonany w \r\nDorvanek\r\nVestrali.\r\n"
    "Uwagi, zauważone błędy - proszę przesłać info na\r\n" ADRES,
    "Programm designed by\r\nDorvanek\r\nVestrali.\r\n"
    "Comments, bugs - please send info to\r\n" ADRES,
    "WTQ SR, kliknij po info", "WTQ SR, click for info",
    " Przekrój ", " Section ",
    "poziomy", "horizontal",
    "pionowy", "vertical",
    "Pokaż przekrój", "Draw section",
    "Podział X [kNm]", "Grid X [kNm]",
    "Podział Y [kNm]", "Grid Y [kNm]",
    "Podział Y [kN]", "Grid Y [kN]",
    "obrót w pionie: ", "vertical rotate: ",
    "obrót w poziomie: ", "horizonatal rotate: ",
    "skala x: ", "x scale: ",
    "skala y: ", "y scale: ",
    "skala z: ", "z scale: ",
    "obliczenia zakończone", "calculations finished",
    "zapis do pliku zakończony", "save to file complete",
    "Drukuj", "Print",
    "Zapisz", "Save",
    "Dane", "Data",
    "Beton", "Concrete",
    "Stal", "Steel",
    "Podziały siatki", "Grid cuts",
    "częściowy wsp.", "partial coefficient",
    "podział X [m]", "grid X [m]",
    "podział Y [m]", "grid Y [m]",
    "liczba prętów", "number of bars",
    "pole [cm2]", "section [cm2]",
    "Anuluj", "Cancel",
    "Pokaż przekrój", "Draw section",
    "Wczytaj dane", "Load data",
    "Zapisz dane", "Save data",
    "Otwórz DXF", "Open DXF",
    "oś X zaczepiona w środku ciężkości", "centroid X axis",
    "oś X zaczepiona w połowie wysokości", "mid-height X axis",
    "Nieprawidłowa wartość siły.", "Force value out of range.",
    "Prostokąt", "Rectangle",
    "Teownik", "T-Section",
    "Dwuteownik", "2T-section",
    "PRO", "REC",
    "TEO", "T-SEC",
    "DWUTEO", "2T-SEC",

    // Numbers read from texts. %1: the text, quoted.
    "%1 jest poza zakresem liczb.", "%1 is out of the number range.",
    "%1 nie jest poprawną liczbą.", "%1 is not a valid number.",
    "%1 jest poza zakresem liczb całkowitych.", "%1 is out of the integer range.",
    "%1 nie jest poprawną liczbą całkowitą.", "%1 is not a valid integer.",

    // %1: the file, quoted (with the link it was reached by); %2: why, from below
    "Nie można zapisać pliku %1: %2.", "Cannot write file %1: %2.",
    // %1: the name given, %2: the file the link leads to, both quoted
    "%1 (dowiązanie do %2)", "%1 (a link to %2)",
    // %1: the file, quoted; %2: why, from below
    "Nie można wczytać pliku %1: %2.", "Cannot read file %1: %2.",
    // %1: the file, quoted; %2: the limit in bytes
    "Nie można wczytać pliku %1: jest większy niż %2 bajtów.",
    "Cannot read file %1: it is larger than %2 bytes.",
    // Why a system call failed, as the end of a sentence.
    "nie ma takiego pliku ani folderu", "No such file or directory",
    "brak uprawnień", "Permission denied",
    "operacja niedozwolona", "Operation not permitted",
    "brak miejsca na urządzeniu", "No space left on device",
    "przekroczony przydział miejsca na dysku", "Disk quota exceeded",
    "plik jest za duży", "File too large",
    "system plików tylko do odczytu", "Read-only file system",
    "to jest folder", "Is a directory",
    "część ścieżki nie jest folderem", "Not a directory",
    "nazwa pliku jest za długa", "File name too long",
    "za dużo poziomów dowiązań symbolicznych", "Too many levels of symbolic links",
    "błąd wejścia-wyjścia", "Input/output error",
    "plik już istnieje", "File exists",
    "urządzenie lub zasób jest zajęty", "Device or resource busy",
    "plik wykonywalny jest w użyciu", "Text file busy",
    "za dużo otwartych plików", "Too many open files",
    "nie ma takiego urządzenia ani adresu", "No such device or address",
    "nie ma takiego urządzenia", "No such device",
    "przerwany potok", "Broken pipe",
    "nieprawidłowy argument", "Invalid argument",
    "zasób chwilowo niedostępny", "Resource temporarily unavailable",
    "za mało pamięci", "Cannot allocate memory",
    // %1: the system's name and number of the error, "EXDEV (18)", or the number alone
    "błąd systemowy %1", "System error %1",
    "Za mało pamięci.", "Out of memory.",

    // Section data files. %1: the file, quoted; %2: the line; %3: the element, quoted
    "Plik %1: ", "File %1: ",
    "Plik %1, wiersz %2: ", "File %1, line %2: ",
    "Plik %1, element %2: ", "File %1, element %2: ",
    "Plik %1, wiersz %2, element %3: ", "File %1, line %2, element %3: ",
    // %1: the file, quoted
    "Nie można zapisać pliku %1: ", "Cannot save file %1: ",
    // %1: the field's name in the file; %2: the bar's number
    "pole '%1'", "the field '%1'",
    "pole '%1' pręta %2", "the field '%1' of bar %2",
    "rodzaj przekroju", "the shape kind",
    "liczba prętów", "the number of bars",
    // %1: the integer field (the two items above); %2: its text; %3, %4: the range
    "%1 to pusty tekst, a nie liczba całkowita.", "%1 is an empty text, not an integer.",
    "%1 %2 nie jest liczbą całkowitą.", "%1 %2 is not an integer.",
    "%1 %2 jest poza zakresem.", "%1 %2 is out of range.",
    "%1 %2 jest poza zakresem od %3 do %4.", "%1 %2 is outside %3 to %4.",
    // %1: the count read; %2: the most bars a file holds
    "liczba prętów %1 jest większa niż %2.", "the number of bars %1 is more than %2.",
    // %1: the field (the items "pole '%1'" above); %2: the character
    "%1 zawiera tekst, który nie jest poprawnym UTF-8.", "%1 holds text that is not valid UTF-8.",
    "%1 zawiera koniec wiersza, którego nie da się zapisać w pliku tekstowym.",
    "%1 holds a line break, which the text form cannot store.",
    "%1 zawiera znak %2, którego nie da się zapisać w pliku tekstowym; w pliku XML się da.",
    "%1 holds the character %2, which the text form cannot store; the XML form can.",
    "%1 zawiera znak %2, którego nie da się zapisać w XML.",
    "%1 holds the character %2, which XML cannot store.",
    "plik wygląda na tekst UTF-8 ze znacznikiem kolejności bajtów (BOM), a plik danych "
    "przekroju w postaci tekstowej to tekst Windows-1250 bez takiego znacznika.",
    "the file looks like UTF-8 text with a byte-order mark (BOM), but a section data "
    "file in text form is Windows-1250 text without one.",
    // %1: the encoding of the bytes, %2: the one wanted
    "ten system nie umie przekształcić tekstu z %1 na %2.",
    "this system cannot convert text from %1 to %2.",
    "plik jest za duży, by go wczytać jako XML.", "the file is too large to be read as XML.",
    "deklaracja DOCTYPE jest niedozwolona w pliku danych przekroju.",
    "a DOCTYPE declaration is not allowed in a section data file.",
    "to nie jest poprawny XML, a libxml2 nie podał przyczyny.",
    "not well-formed XML, and libxml2 gave no reason.",
    // %1: libxml2's own message, with its full stop
    "to nie jest poprawny XML: %1", "not well-formed XML: %1",
    // %1: the root element found, %2: the one expected, both quoted
    "elementem głównym jest %1, a nie %2.", "the root element is %1, not %2.",
    // %1: the root element, %2: the missing one, both quoted; %3: the bar's number
    "element %1 nie zawiera elementu %2.", "the element %1 has no child element %2.",
    "element %1 nie zawiera elementu %2 (pręt %3).",
    "the element %1 has no child element %2 (bar %3).",
    // %1: the bar's number; %2: the attribute, quoted
    "pręt %1 nie ma atrybutu %2.", "bar %1 has no attribute %2.",

    // Refused hand-overs. %1: the shape kind
    "Nieznany rodzaj przekroju: %1.", "Unknown section kind: %1.",
    // %1: the field
    "Wartość %1 musi być większa od zera.", "The value of %1 must be greater than zero.",
    "Wartość %1 jest poza zakresem liczb.", "The value of %1 is out of range.",
    "Grubość półki t1 musi być mniejsza od wysokości h.",
    "The flange thickness t1 must be less than the height h.",
    "Suma grubości półek t1 + t2 musi być mniejsza od wysokości h.",
    "The flange thicknesses t1 + t2 must add up to less than the height h.",
    // %1: the flange's width field, bd1 or bd2
    "Szerokość środnika bs musi być mniejsza od szerokości półki %1.",
    "The web width bs must be less than the flange width %1.",
    // %1: the direction, X or Y
    "Podział %1 musi być liczbą całkowitą od 1 do 1000.",
    "Grid %1 must be a whole number from 1 to 1000.",
    "Liczba prętów musi być liczbą całkowitą od 0 do 50.",
    "The number of bars must be a whole number from 0 to 50.",
    // %1: the bar's number; %2: the coordinate field, X or Y
    "Pręt %1, pole %2: ", "Bar %1, field %2: ",
    // %1: the bar's number
    "Pręt %1, pole przekroju: ", "Bar %1, field pole (area): ",
    "wartość jest poza zakresem liczb.", "the value is out of range.",

    // %1, %2: the least and the greatest force of the surface [kN]
    "Zakres sił powierzchni, od %1 do %2 kN, nie jest skończony; powierzchni nie można "
    "narysować.",
    "The force range of the surface, from %1 to %2 kN, is not finite; the surface cannot be "
    "drawn.",
    // %1: the width of the range, %2: the widest that can be drawn [kN]
    "Zakres sił powierzchni, %1 kN, jest za duży do narysowania: musi być mniejszy niż %2 kN.",
    "The force range of the surface, %1 kN, is too large to draw: it must stay below %2 kN.",

    // %1: the meridians given, %2: the meridians needed
    "Plik M-N: %1 ramek zamiast %2.", "M-N file: %1 meridians instead of %2.",
    // %1: the meridian's index
    "Plik M-N: ramka %1 nie jest obliczona.", "M-N file: meridian %1 is not computed.",
    // %1: the meridian's index; %2: its points; %3: the points needed
    "Plik M-N: ramka %1 ma %2 punktów zamiast %3.",
    "M-N file: meridian %1 has %2 points instead of %3.",

    // The usage text of zelvora-batch.
    "Użycie: zelvora-batch [PLIK_PRZEKROJU] [--form txt|xml] [--mesh NXxNY] [--centroid]\n"
    "                      [--mn PLIK_WYNIKU] [--cut-n N [--design MEDX MEDY]]\n"
    "                      [--cut-dirs A1 A2] [--loads PLIK]\n"
    "                      [--picture OBRAZ [--size SxW] [--scale fit|fixed]]\n"
    "                      [--report RAPORT.pdf] [--lang pl|en]\n"
    "Oblicza powierzchnię nośności N-Mx-My przekroju żelbetowego i wypisuje jej\n"
    "zakres sił; na życzenie zapisuje wszystkie punkty powierzchni do pliku.\n"
    "\n"
    "  PLIK_PRZEKROJU    plik danych przekroju, w postaci tekstowej albo XML; bez\n"
    "                    niego początkowy prostokąt 0,4 x 0,6 m, fck 50, bez prętów\n"
    "  --form txt|xml    przyjmowana dla zgodności ze starszymi skryptami; postać\n"
    "                    pliku przekroju rozpoznaje się po jego treści\n"
    "  --mesh NXxNY      liczba komórek betonu w poziomie i w pionie, liczby\n"
    "                    całkowite od 1 do 1000 (domyślnie 50x100)\n"
    "  --centroid        teownik i dwuteownik: My względem osi przez środek\n"
    "                    ciężkości betonu zamiast połowy wysokości\n"
    "  --mn PLIK_WYNIKU  zapisz wszystkie punkty powierzchni do pliku wyników M-N;\n"
    "                    zwykły plik jest zastępowany dopiero po pełnym zapisie,\n"
    "                    dowiązanie prowadzi do pliku docelowego, a urządzenie\n"
    "                    lub FIFO (np. /dev/stdout) dostaje zapis wprost\n"
    "  --cut-n N         przekrój poziomy przy sile N [kN]: 360 wierszy k;Mx;My\n"
    "  --design MEDX MEDY  z --cut-n: punkt obliczeniowy [kNm]; wiersz eta;η;inside\n"
    "                    albo eta;η;outside (eta;-;... gdy krzywa nie obejmuje 0)\n"
    "  --cut-dirs A1 A2  przekrój pionowy w kierunkach A1, A2 [°]: wiersze 1;M;N\n"
    "                    i 2;M;N\n"
    "  --loads PLIK      przypadki obciążenia, wiersze N;MEdx;MEdy (# komentarz):\n"
    "                    wiersz przypadek;N;MEdx;MEdy;MRd;eta;werdykt na każdy\n"
    "                    i na końcu governing;PRZYPADEK;η\n"
    "  --picture OBRAZ   z --cut-n albo --cut-dirs: zapisz wykres przekroju jako\n"
    "                    .png, .bmp, .jpg lub .jpeg\n"
    "  --size SxW        rozmiar obrazu w pikselach (domyślnie 600x600)\n"
    "  --scale fit|fixed  skala obrazu: fit (domyślnie) dobiera ją tak, by krzywe\n"
    "                    i punkt obliczeniowy wypełniły większość obrazu, a podział\n"
    "                    osi to 1, 2 lub 5 razy potęga 10; fixed to skala, z którą\n"
    "                    startuje okno wyników (podział 100 kNm i 1000 kN)\n"
    "  --report RAPORT.pdf  zapisz raport obliczeń jako PDF: przekrój, zakres sił,\n"
    "                    przypadki z --loads (bez nich przekrój --cut-n\n"
    "                    z --design), w języku --lang; zapisywany razem\n"
    "                    z pozostałymi plikami, wszystkie albo żaden\n"
    "  --lang pl|en      język wszystkich komunikatów (domyślnie pl)\n"
    "  --help, -h        ten tekst\n"
    "  --                dalej już tylko nazwa pliku, nawet zaczynająca się od -\n"
    "\n"
    "Kod wyjścia: 0 gotowe (także gdy poziomów nie da się wyznaczyć: podsumowanie\n"
    "mówi dlaczego); 1 pliku przekroju nie da się wczytać albo przekrój jest\n"
    "odrzucony, obliczenia się nie powiodły, albo nie da się zapisać pliku wyników\n"
    "lub standardowego wyjścia, siła przekroju jest poza zakresem, wiersz pliku\n"
    "obciążeń jest błędny; 2 błędny wiersz poleceń.\n",
    "Usage: zelvora-batch [SECTION_FILE] [--form txt|xml] [--mesh NXxNY] [--centroid]\n"
    "                     [--mn OUT_FILE] [--cut-n N [--design MEDX MEDY]]\n"
    "                     [--cut-dirs A1 A2] [--loads FILE]\n"
    "                     [--picture IMAGE [--size WxH] [--scale fit|fixed]]\n"
    "                     [--report REPORT.pdf] [--lang pl|en]\n"
    "Computes the N-Mx-My resistance surface of a reinforced-concrete section and\n"
    "prints its force range; on request writes every surface point to a file.\n"
    "\n"
    "  SECTION_FILE      section data file, text or XML form; without it the\n"
    "                    initial rectangle 0,4 x 0,6 m, fck 50, without bars\n"
    "  --form txt|xml    accepted for older scripts; the form of the section\n"
    "                    file is recognised from its content\n"
    "  --mesh NXxNY      concrete cells across and down, whole numbers from 1 to\n"
    "                    1000 (default 50x100)\n"
    "  --centroid        T- and I-sections: take My about the axis through the\n"
    "                    centroid of the concrete instead of mid-height\n"
    "  --mn OUT_FILE     write all surface points to the M-N result file; a\n"
    "                    regular file is replaced only once the new one is\n"
    "                    complete, a link leads to its target, and a device or\n"
    "                    FIFO (such as /dev/stdout) is written straight into\n"
    "  --cut-n N         horizontal cut at the force N [kN]: 360 lines k;Mx;My\n"
    "  --design MEDX MEDY  with --cut-n: the design point [kNm]; a line eta;η;inside\n"
    "                    or eta;η;outside (eta;-;... when the curve misses 0)\n"
    "  --cut-dirs A1 A2  vertical cut in the directions A1, A2 [°]: lines 1;M;N\n"
    "                    and 2;M;N\n"
    "  --loads FILE      load cases, lines N;MEdx;MEdy (# comment): a line\n"
    "                    case;N;MEdx;MEdy;MRd;eta;verdict for each and last\n"
    "                    governing;CASE;η\n"
    "  --picture IMAGE   with --cut-n or --cut-dirs: save the cut's diagram as\n"
    "                    .png, .bmp, .jpg or .jpeg\n"
    "  --size WxH        the picture's size in pixels (default 600x600)\n"
    "  --scale fit|fixed  the picture's scale: fit (default) chooses it so that the\n"
    "                    curves and the design point fill most of the picture, with\n"
    "                    tick spacings of 1, 2 or 5 times a power of 10; fixed is\n"
    "                    the scale the results window starts with (ticks of 100 kNm\n"
    "                    and 1000 kN)\n"
    "  --report REPORT.pdf  save the calculation report as a PDF: the section, the\n"
    "                    force range, the cases of --loads (without them the cut\n"
    "                    of --cut-n with --design), in the --lang language;\n"
    "                    saved together with the other files, all or none\n"
    "  --lang pl|en      language of all messages (default pl)\n"
    "  --help, -h        this text\n"
    "  --                only a file name follows, even one beginning with -\n"
    "\n"
    "Exit status: 0 done (also when the levels cannot be made: the summary says\n"
    "why); 1 the section file cannot be read or the section is refused, the\n"
    "computation failed, or the result file or the standard output cannot be\n"
    "written, the cut force is out of range, or a line of the load file is\n"
    "wrong; 2 bad command line.\n",
    // Errors of the command line. %1: the option; %2: the value given, quoted
    "Można podać tylko jeden plik przekroju.", "Only one section file can be given.",
    "Opcja %1 nie przyjmuje wartości, a podano %2.",
    "The option %1 takes no value, but was given %2.",
    // %1: the option as given, quoted
    "Nieznana opcja %1.", "Unknown option %1.",
    "Opcja %1 wymaga wartości.", "The option %1 needs a value.",
    // %1: the value given, quoted
    "Opcja --form przyjmuje txt albo xml, a nie %1.", "The option --form takes txt or xml, not %1.",
    // %1: the option
    "Opcja %1 wymaga nazwy pliku.", "The option %1 needs a file name.",
    "Opcja --lang przyjmuje pl albo en, a nie %1.", "The option --lang takes pl or en, not %1.",
    "Opcja --mesh przyjmuje dwie liczby całkowite połączone literą x, np. 50x100, a nie %1.",
    "The option --mesh takes two whole numbers joined by x, such as 50x100, not %1.",
    // %1: the direction (the two items below); %2: the number given, quoted;
    // %3, %4: the range
    "Opcja --mesh: liczba komórek %1 %2 nie jest liczbą całkowitą od %3 do %4.",
    "The option --mesh: the number of cells %1 %2 is not a whole number from %3 to %4.",
    "w poziomie (NX)", "across (NX)",
    "w pionie (NY)", "down (NY)",

    // The cuts and the picture.
    // %1, %2: the least and the greatest force a horizontal cut accepts
    "Nmin = %1; Nmax = %2", "Nmin = %1; Nmax = %2",
    // %1: direction [°], %2: force of the level [kN]
    "Przekrój pionowy w kierunku %1°: więcej niż 50 przecięć promienia z powierzchnią "
    "na poziomie N = %2 kN.",
    "Vertical cut in the direction %1°: the ray crosses the surface more than 50 times "
    "at the level N = %2 kN.",
    // %1: direction [°]
    "Przekrój pionowy w kierunku %1°: promień nie przecina powierzchni na tyle poziomów, "
    "by domknąć krzywą na osi N.",
    "Vertical cut in the direction %1°: the ray does not cross the surface at enough levels "
    "to close the curve on the N axis.",
    // %1: the file name, quoted
    "Obraz %1 nie może zostać zapisany: znane są formaty .png, .bmp, .jpg i .jpeg.",
    "The picture %1 cannot be saved: the known formats are .png, .bmp, .jpg and .jpeg.",
    // %1: the file name, quoted; %2: the line number; %3: the line, quoted
    "Plik obciążeń %1, wiersz %2: %3 to nie trzy liczby N;MEdx;MEdy.",
    "Load file %1, line %2: %3 is not three numbers N;MEdx;MEdy.",
    // %1: why the surface has no levels
    "Przekroju pionowego nie da się wyznaczyć, bo powierzchnia nie ma poziomów: %1",
    "The vertical cut cannot be made, since the surface has no levels: %1",
    // %1: the option
    "Opcja %1 wymaga dwóch wartości.", "The option %1 needs two values.",
    // %1: the option; %2: its value, quoted
    "Opcja %1: %2 nie jest liczbą.", "The option %1: %2 is not a number.",
    "Opcja %1: %2 nie jest liczbą całkowitą.", "The option %1: %2 is not a whole number.",
    // %1: the value, quoted
    "Opcja --size przyjmuje szerokość i wysokość w pikselach od 1 do 10000 połączone literą x, "
    "np. 600x600, a nie %1.",
    "The option --size takes a width and a height in pixels from 1 to 10000 joined by x, "
    "such as 600x600, not %1.",
    // %1: the option given; %2: the options it needs
    "Opcja %1 wymaga opcji %2.", "The option %1 needs the option %2.",
    "Opcja --picture rysuje jeden przekrój: podaj --cut-n albo --cut-dirs, a nie obie.",
    "The option --picture draws one cut: give --cut-n or --cut-dirs, not both.",
    "Przekroju nie można zmienić ani zwolnić w trakcie obliczeń.",
    "The section cannot be changed or released while a computation runs.",
    // %1: what went wrong in a worker
    "Obliczenia się nie powiodły: %1", "The computation failed: %1",
    "Obliczenia nie zostały ukończone.", "The computation did not finish.",
    // %1: the system's reason
    "Nie można zapisać na standardowe wyjście: %1.", "Cannot write to the standard output: %1.",
    // The summary of zelvora-batch. %1: the number of levels
    "liczba poziomów: %1", "levels: %1",
    // %1: why there are none
    "liczba poziomów: niedostępna. %1", "levels: not available. %1",
    // %1: seconds
    "czas obliczeń: %1 s", "computation time: %1 s",

    // The results window.
    // The caption of the program's message boxes until the first language switch.
    "Zelvora N-M", "Zelvora N-M",
    // The start of every error message, in Polish whatever the language; the
    // error's own text follows on the next line.
    "Podczas działania programu wystąpił błąd: \r\n",
    "Podczas działania programu wystąpił błąd: \r\n",
    // An error that carries no text of its own.
    "nieznany błąd", "unknown error",
    // The hints of the two flags, each in its own language.
    "wersja polska", "wersja polska",
    "english version", "english version",
    // The labels of the design point and of the cut directions.
    "MEdx  [kNm]", "MEdx  [kNm]",
    "MEdy  [kNm]", "MEdy  [kNm]",
    "N  [kN]", "N  [kN]",
    "Alfa 1  [°]", "Alfa 1  [°]",
    "Alfa 2  [°]", "Alfa 2  [°]",
    // The memo line of the design check after a horizontal cut, after the
    // force it belongs to. %1: MEd, %2: MRd, one decimal; %3: MEd/MRd with two
    // decimals; %4: where the design point lies (the two items below)
    "MEd = %1, MRd = %2, MEd/MRd = %3 – %4", "MEd = %1, MRd = %2, MEd/MRd = %3 – %4",
    // %1: MEd; %2: where the design point lies
    "MEd = %1, MEd/MRd nieokreślone, krzywa nie obejmuje początku układu – %2",
    "MEd = %1, MEd/MRd undefined, the curve does not enclose the origin – %2",
    "wewnątrz", "inside",
    "poza", "outside",
    // The save dialogs: the title, then the file types offered, ";;" between
    // two types.
    "Zapis do pliku", "Zapis do pliku",
    "plik tekstowy (*.txt);;wszystkie pliki (*)", "plik tekstowy (*.txt);;wszystkie pliki (*)",
    "Bitmaps (*.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;GIF Image (*.gif);;"
    "PNG Image (*.png);;All (*.gif *.jpg *.jpeg *.bmp *.png)",
    "Bitmaps (*.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;GIF Image (*.gif);;"
    "PNG Image (*.png);;All (*.gif *.jpg *.jpeg *.bmp *.png)",
    // Printing the cut picture.
    "Nie można drukować: w systemie nie ma drukarki domyślnej.",
    "Cannot print: the system has no default printer.",
    // %1: the printer's name, quoted
    "Nie można rozpocząć wydruku na drukarce %1.", "Cannot start printing on the printer %1.",

    // The data window: the texts that stay the same in both languages.
    "OK", "OK",
    "fck [MPa]", "fck [MPa]",
    "b [m]", "b [m]",
    "bd [m]", "bd [m]",
    "bd1 [m]", "bd1 [m]",
    "h [m]", "h [m]",
    "bs [m]", "bs [m]",
    "t [m]", "t [m]",
    "t1 [m]", "t1 [m]",
    "bd2 [m]", "bd2 [m]",
    "t2 [m]", "t2 [m]",
    "fyd [MPa]", "fyd [MPa]",
    "Es [GPa]", "Es [GPa]",
    "nr", "nr",
    "X [m]", "X [m]",
    "Y [m]", "Y [m]",
    // %1: the height of the centroid above mid-height, four decimals
    "y_sc = %1 m", "y_sc = %1 m",
    // The two file dialogs: the titles, the file types (";;" between two, in
    // the order their entries choose the form: text, XML, none) and the name offered.
    "Wczytywanie danych", "Wczytywanie danych",
    "Zapisywanie danych", "Zapisywanie danych",
    "Pliki tekstowe (*.txt);;Pliki konfiguracyjne (*.xml);;Wszystkie pliki (*)",
    "Pliki tekstowe (*.txt);;Pliki konfiguracyjne (*.xml);;Wszystkie pliki (*)",
    "dane_zelvora", "dane_zelvora",
    // A loaded kind the window has no tab for. %1: the kind
    "rodzaj przekroju %1 nie jest żadnym z 0 (prostokąt), 1 (teownik), 2 (dwuteownik); "
    "zakładka zostaje bez zmiany.",
    "the shape kind %1 is none of 0 (rectangle), 1 (T-section), 2 (I-section); the tab "
    "stays as it was.",

    // The section preview. %1: the field, as the files name it; %2: the bar's number
    "Podgląd przekroju, pole %1: ", "Section preview, field %1: ",
    "Podgląd przekroju, pręt %2, pole %1: ", "Section preview, bar %2, field %1: ",
    // %1: the width's field; %2, %3: the width and the height as typed, quoted
    "Podglądu przekroju nie można narysować: szerokość %1 = %2 i wysokość h = %3 muszą być "
    "różne od zera.",
    "The section preview cannot be drawn: the width %1 = %2 and the height h = %3 must both "
    "be other than zero.",

    // %1, %2: the surface's least and greatest force [kN]; %3: the margin kept at each end [kN]
    "Zakres sił przekroju, od %1 do %2 kN, jest zbyt wąski do przekroju poziomego: przekrój "
    "wymaga %3 kN zapasu od każdego końca zakresu.",
    "The section's force range, %1 to %2 kN, is too narrow for a horizontal cut: the cut keeps "
    "%3 kN clear of each end of the range.",

    // The batch tool's help: what its numbers mean.
    "\n"
    "Znaczenie liczb (x, y: układ przekroju z pliku danych, x w poziomie, y w górę,\n"
    "x = 0 w osi symetrii, y = 0 w połowie wysokości):\n"
    "  N                 siła osiowa [kN], dodatnia przy ściskaniu\n"
    "  Mx                moment [kNm] = suma sigma * x * dA: zginanie względem\n"
    "                    pionowej osi przekroju (y); dodatni, gdy ściskana jest\n"
    "                    strona +x\n"
    "  My                moment [kNm] = suma sigma * y * dA: zginanie względem\n"
    "                    poziomej osi (x) w połowie wysokości, z --centroid przez\n"
    "                    środek ciężkości betonu; dodatni, gdy ściskana jest\n"
    "                    strona +y (górna)\n"
    "  A1, A2            kierunek wektora momentu od +Mx ku +My\n"
    "  Nmin, Nmax        w podsumowaniu: najmniejsza i największa siła punktów\n"
    "                    wszystkich ramek bez ostatniego punktu każdej (prawie\n"
    "                    równomierne ściskanie); ten leży nieco powyżej Nmax,\n"
    "                    więc skrajne punkty pliku M-N wychodzą trochę poza zakres\n",
    "\n"
    "What the numbers mean (x, y: the section's frame of the data file, x across,\n"
    "y up, x = 0 on the axis of symmetry, y = 0 at mid-height):\n"
    "  N                 axial force [kN], positive in compression\n"
    "  Mx                moment [kNm] = sum of sigma * x * dA: bending about the\n"
    "                    section's vertical axis (y); positive when the +x side\n"
    "                    is compressed\n"
    "  My                moment [kNm] = sum of sigma * y * dA: bending about the\n"
    "                    horizontal axis (x) at mid-height, with --centroid through\n"
    "                    the centroid of the concrete; positive when the +y (top)\n"
    "                    side is compressed\n"
    "  A1, A2            direction of the moment vector from +Mx towards +My\n"
    "  Nmin, Nmax        in the summary: the least and the greatest force of the\n"
    "                    points of all meridians but the last point of each\n"
    "                    (nearly uniform compression); that one lies a little\n"
    "                    above Nmax, so the M-N file's extreme points reach a\n"
    "                    little beyond the range\n",
    // The hand-over: a field whose text is not a number. %1: the field, as the files name it
    "Pole %1: ", "Field %1: ",
    // %1: the direction, X or Y
    "Podział %1: ", "Grid %1: ",
    "Liczba prętów: ", "Number of bars: ",
    // Design values beyond what a 32-bit float field holds. %1: the value's
    // name (N, MEdx, MEdy); %2: the value, as given; %3: the largest value
    "%1 = %2 przekracza ±%3, największą wartość, jaką mieści pole liczby.",
    "%1 = %2 is beyond ±%3, the largest value a number field holds.",
    // %1: the file name, quoted; %2: the line number
    "Plik obciążeń %1, wiersz %2: ", "Load file %1, line %2: ",
    // %1: the option
    "Opcja %1: ", "The option %1: ",
    // Before the reason in the memo line of the design check.
    "Sprawdzenie pominięte: ", "Check skipped: ",
    // Cut diagrams fitted to their picture.
    "Dopasuj", "Fit",
    // %1: the value given, quoted
    "Opcja --scale przyjmuje fit albo fixed, a nie %1.",
    "The option --scale takes fit or fixed, not %1.",

    // Drawings: axis names and the values under the cursor.
    "Mx [kNm]", "Mx [kNm]",
    "My [kNm]", "My [kNm]",
    "M [kNm]", "M [kNm]",
    "N [kN]", "N [kN]",
    // %1, %2: the moments under the cursor in the horizontal diagram
    "Mx = %1 kNm  My = %2 kNm", "Mx = %1 kNm  My = %2 kNm",
    // %1: the moment, %2: the force under the cursor in the vertical diagram
    "M = %1 kNm  N = %2 kN", "M = %1 kNm  N = %2 kN",
    // The load-case table.
    // A broken promise of the load file's writer. %1: N, MEdx or MEdy; %2: the text, quoted
    "Przypadek do zapisu: %1 = %2 nie jest liczbą.", "A case to be written: %1 = %2 is not a number.",
    // %1: the column (N, MEdx, MEdy); %2: its text, quoted
    "%1: %2 nie jest liczbą.", "%1: %2 is not a number.",
    // %1: the pasted line, quoted; %2: how many cells it has
    "Wklejony wiersz %1 ma komórek: %2; potrzebne są 3 (N, MEdx, MEdy) albo 4 (nazwa, N, MEdx, MEdy).",
    "The pasted line %1 has %2 cells; 3 (N, MEdx, MEdy) or 4 (name, N, MEdx, MEdy) are needed.",
    // The verdict of a case whose force the horizontal cut refuses. %1: the forces it accepts
    "poza – siła spoza zakresu cięcia: %1", "outside – the force is beyond the cut's range: %1",
    // The columns of the table and of its CSV file.
    "Nazwa", "Name",
    "N [kN]", "N [kN]",
    "MEdx [kNm]", "MEdx [kNm]",
    "MEdy [kNm]", "MEdy [kNm]",
    "MRd [kNm]", "MRd [kNm]",
    "MEd/MRd", "MEd/MRd",
    "Wynik", "Verdict",
    // Results window: conventions on the screen and the load cases.
    // The memo line's beginning: the force of the cut. %1: N [kN]
    "N = %1: ", "N = %1: ",
    // The sign convention beside the data window's preview: two short lines,
    // and in full as the hint of the preview and of the two lines.
    "x →, y ↑   N > 0: ściskanie\nMx > 0 ściska x > 0, My > 0: y > 0",
    "x →, y ↑   N > 0: compression\nMx > 0 compresses x > 0, My > 0: y > 0",
    "Układ przekroju: x w prawo, y w górę od osi X (w połowie wysokości albo w środku "
    "ciężkości).\n"
    "N [kN] = Σσ·dA, N > 0: ściskanie.\n"
    "Mx [kNm] = Σσ·x·dA: moment względem pionowej osi y; Mx > 0 ściska stronę x > 0.\n"
    "My [kNm] = Σσ·y·dA: moment względem poziomej osi X; My > 0 ściska stronę y > 0.",
    "Section frame: x to the right, y upward from the X axis (at mid-height or at the "
    "centroid).\n"
    "N [kN] = Σσ·dA, N > 0: compression.\n"
    "Mx [kNm] = Σσ·x·dA: moment about the vertical y axis; Mx > 0 compresses the side x > 0.\n"
    "My [kNm] = Σσ·y·dA: moment about the horizontal X axis; My > 0 compresses the side y > 0.",
    // The hints of the main window's design edits.
    "MEdx [kNm] = Σσ·x·dA: moment względem pionowej osi y przekroju; MEdx > 0 ściska stronę "
    "x > 0. Enter rysuje przekrój.",
    "MEdx [kNm] = Σσ·x·dA: moment about the section's vertical y axis; MEdx > 0 compresses the "
    "side x > 0. Enter draws the cut.",
    "MEdy [kNm] = Σσ·y·dA: moment względem poziomej osi X przekroju; MEdy > 0 ściska stronę "
    "y > 0. Enter rysuje przekrój.",
    "MEdy [kNm] = Σσ·y·dA: moment about the section's horizontal X axis; MEdy > 0 compresses "
    "the side y > 0. Enter draws the cut.",
    "N [kN]: siła osiowa, N > 0: ściskanie. Enter rysuje przekrój.",
    "N [kN]: axial force, N > 0: compression. Enter draws the cut.",
    // The window program's command line.
    "Użycie: zelvora [PLIK-PRZEKROJU] [--loads PLIK-OBCIĄŻEŃ]",
    "Usage: zelvora [SECTION-FILE] [--loads LOAD-FILE]",
    // %1: the argument, quoted
    "Wiersz poleceń: nieznana opcja %1.", "Command line: unknown option %1.",
    "Wiersz poleceń: opcja --loads wymaga nazwy pliku.",
    "Command line: the option --loads needs a file name.",
    // %1: the argument, quoted
    "Wiersz poleceń: %1 – podano już ten rodzaj pliku.",
    "Command line: %1 – a file of this kind was already given.",
    // The load cases: the command in the popup menus, the marks' switch
    "Przypadki obciążeń…", "Load cases…",
    "Przypadki na powierzchni", "Load cases on the surface",
    // The load-case window: its title and its commands
    "Przypadki obciążeń", "Load cases",
    "Dodaj", "Add",
    "Usuń", "Delete",
    "Wklej", "Paste",
    "Wczytaj…", "Import…",
    "Zapisz…", "Export…",
    "Wyniki do CSV…", "Results to CSV…",
    "Przekrój pionowy przez przypadek", "Vertical cut through case",
    // Above the table, before the governing case is known
    "Przypadki zostaną sprawdzone po obliczeniach.", "The cases are checked once the surface is computed.",
    "Brak przypadków do sprawdzenia.", "No cases to check.",
    // %1: the case (one of the two items below); %2: MEd/MRd; %3: the verdict
    "Decydujący: %1: MEd/MRd = %2 – %3", "Governing: %1: MEd/MRd = %2 – %3",
    // %1: the row number
    "wiersz %1", "row %1",
    // %1: the case's name; %2: the row number
    "%1 (wiersz %2)", "%1 (row %2)",
    // The load-case window's file dialogs, and what its export leaves out
    "Wczytaj plik obciążeń", "Import a load file",
    "Zapisz plik obciążeń", "Export a load file",
    "Pliki obciążeń (*.txt);;Wszystkie pliki (*)", "Load files (*.txt);;All files (*)",
    "Zapisz wyniki przypadków", "Save the results of the cases",
    "CSV (*.csv);;Wszystkie pliki (*)", "CSV (*.csv);;All files (*)",
    // %1: how many
    "Wierszy z błędami nie zapisano: %1.", "Rows with errors not exported: %1.",
    // The report from the window, and a PDF where there is no printer.
    "Raport PDF…", "PDF report…",
    "PDF (*.pdf)", "PDF (*.pdf)",
    "W systemie nie ma drukarki domyślnej. Zapisać przekrój jako PDF?",
    "The system has no default printer. Save the cut as a PDF instead?",
    "Raport powstaje z obliczonej powierzchni: najpierw Dane, potem Obliczenia.",
    "A report is made of a computed surface: Data first, then Calculate.",
    // The calculation report
    "Raport obliczeniowy", "Calculation report",
    // %1: the program's name and version
    "Program: %1", "Program: %1",
    // %1: the date and time
    "Data: %1", "Date: %1",
    // %1: the section file's name, quoted
    "Plik przekroju: %1", "Section file: %1",
    // %1: 64 hex digits
    "SHA-256 pliku: %1", "File SHA-256: %1",
    "nie zapisany", "not saved",
    "Język raportu: polski", "Report language: English",
    // The section's heading; %1: the shape
    "1. Przekrój: %1", "1. Section: %1",
    "Wymiary [m]", "Dimensions [m]",
    "Nr", "No.",
    "As [cm²]", "As [cm²]",
    // %1: total bar area [cm²]; %2: its ratio [%]; %3: the gross concrete area [m²]
    "Pole prętów razem: %1 cm², %2%% pola brutto betonu Ac = %3 m² (pole przekroju, prętów nie odjęto)", "Total bar area: %1 cm², %2%% of the gross concrete area Ac = %3 m² (the shape's area, bars not deducted)",
    "Przekrój bez prętów.", "The section has no bars.",
    // %1 × %2: cells across and down
    "Siatka betonu: %1 × %2 komórek", "Concrete mesh: %1 × %2 cells",
    // %1: which x axis; %2: y_sc [m]
    "%1; y_sc = %2 m nad połową wysokości", "%1; y_sc = %2 m above mid-height",
    // %1: why the picture could not be drawn
    "Rysunku nie wykonano: %1", "No picture: %1",
    "2. Materiały i model", "2. Materials and model",
    // %1: fck; %2: the partial coefficient; %3: fcd
    "Beton: fck = %1 MPa, γc = %2, fcd = αcc·fck/γc = %3 MPa, αcc = 1", "Concrete: fck = %1 MPa, γc = %2, fcd = αcc·fck/γc = %3 MPa, αcc = 1",
    // %1: n; %2: εc2 [‰]; %3: εcu2 [‰]
    "Parabola–prostokąt: n = %1, εc2 = %2 ‰, εcu2 = %3 ‰; beton nie przenosi rozciągania", "Parabola–rectangle: n = %1, εc2 = %2 ‰, εcu2 = %3 ‰; concrete carries no tension",
    "Pole betonu nie jest pomniejszone o pola prętów.", "The concrete area is not reduced by the bars.",
    // %1: fyd; %2: Es; %3: εyd
    "Stal: fyd = %1 MPa, Es = %2 GPa, εyd = fyd/Es = %3 ‰; sprężysto-idealnie plastyczna, bez granicy odkształcenia", "Steel: fyd = %1 MPa, Es = %2 GPa, εyd = fyd/Es = %3 ‰; elastic–perfectly plastic, no strain limit",
    "Znaki: N > 0 oznacza ściskanie.", "Signs: N > 0 is compression.",
    "Mx = Σσ·x·dA względem pionowej osi y; Mx > 0 ściska włókna x > 0.", "Mx = Σσ·x·dA about the vertical y axis; Mx > 0 compresses x > 0.",
    "My = Σσ·(y − y_sc)·dA względem osi x; My > 0 ściska włókna y > y_sc.", "My = Σσ·(y − y_sc)·dA about the x axis; My > 0 compresses y > y_sc.",
    "3. Nośność", "3. Resistance",
    // %1: Nmin; %2: Nmax [kN]
    "Nmin = %1 kN, Nmax = %2 kN", "Nmin = %1 kN, Nmax = %2 kN",
    // %1, %2: the two directions [°]
    "Cięcie pionowe %1°/%2°", "Vertical cut %1°/%2°",
    "4. Przypadki obciążenia", "4. Load cases",
    "Nazwa", "Name",
    "Werdykt", "Verdict",
    // %1: the governing case (its name or row)
    "Przypadek decydujący (wyróżniony): %1", "Governing case (highlighted): %1",
    "Żaden przypadek nie został sprawdzony.", "No case has been checked.",
    // %1: the case (its name or row)
    "Przypadek %1", "Case %1",
    // %1: the case (its name or row)
    "Przypadek decydujący %1", "Governing case %1",
    // %1: N; %2: MEdx; %3: MEdy
    "N = %1 kN, MEdx = %2 kNm, MEdy = %3 kNm", "N = %1 kN, MEdx = %2 kNm, MEdy = %3 kNm",
    // %1: MEd; %2: MRd; %3: η; %4: the verdict
    "MEd = %1 kNm, MRd = %2 kNm, η = MEd/MRd = %3 – %4", "MEd = %1 kNm, MRd = %2 kNm, η = MEd/MRd = %3 – %4",
    // %1: how many
    "Pominięto strony dalszych przypadków z η > 1: %1.", "Pages of further cases with η > 1 left out: %1.",
    // %1: N [kN]
    "Cięcie poziome przy N = %1 kN", "Horizontal cut at N = %1 kN",
    "Brak przypadków obciążenia: w ich miejsce cięcie poziome z punktem obliczeniowym.", "No load cases: the horizontal cut with the design point stands in their place.",
    "Brak przypadków obciążenia i siły cięcia.", "No load cases and no cut force.",
    "Raport wymaga obliczonej powierzchni nośności.", "The report needs a computed resistance surface.",

    // The report PDF and the batch tool.
    // %1: why the surface has no levels
    "Raportu nie da się sporządzić, bo powierzchnia nie ma poziomów: %1",
    "The report cannot be made, since the surface has no levels: %1",
    // The report: a case whose force the horizontal cut refuses; the short
    // verdict of the table, and the line of its page (%1: MEd) before the range.
    "poza – zakres N", "outside – N range",
    "MEd = %1 kNm; MRd i η nieokreślone, bo siła leży poza zakresem cięcia poziomego:",
    "MEd = %1 kNm; MRd and η undefined, as the force lies beyond the horizontal cut's range:",
};
// clang-format on

namespace {

std::string WypelnijWartosciami(std::string_view wzor, const std::vector<std::string>& w) {
    std::string wynik;
    for (size_t i = 0; i < wzor.size(); ++i) {
        if (wzor[i] != '%' || i + 1 == wzor.size()) {
            wynik += wzor[i];
            continue;
        }
        const char znak = wzor[i + 1];
        if (znak == '%') {
            wynik += '%';
            ++i;
        } else if (znak >= '1' && znak <= '9' && static_cast<size_t>(znak - '1') < w.size()) {
            wynik += w[znak - '1'];
            ++i;
        } else {
            wynik += '%';
        }
    }
    return wynik;
}

}  // namespace

std::string Wypelnij(std::string_view wzor, std::initializer_list<std::string> wartosci) {
    return WypelnijWartosciami(wzor, std::vector<std::string>(wartosci));
}

TKomunikat Komunikat(int32_t pozycja, std::initializer_list<TWartosc> wartosci) {
    std::vector<std::string> pl, en;
    pl.reserve(wartosci.size());
    en.reserve(wartosci.size());
    for (const TWartosc& w : wartosci) {
        pl.push_back(w.pl);
        en.push_back(w.en);
    }
    return {WypelnijWartosciami(Tekst(pozycja, jezyk_polski), pl),
            WypelnijWartosciami(Tekst(pozycja, jezyk_angielski), en)};
}

TKomunikat Zdanie(const TKomunikat& poczatek, const TKomunikat& reszta) {
    return {poczatek.pl + reszta.pl, poczatek.en + reszta.en};
}
