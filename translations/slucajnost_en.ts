<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr">
<context>
    <name>About</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Verzija %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Analiza slucajnosti vremenske serije: simulacija, unos i otvaranje serije, testovi trenda, sezonalnosti i korelacije, pokretna sredina.</source>
        <translation>Randomness analysis of a time series: simulating, typing and opening a series, tests of trend, seasonality and correlation, moving average.</translation>
    </message>
    <message>
        <source>Licenca: GPL-3.0-or-later (GNU GPL verzija 3 ili novija).</source>
        <translation>Licence: GPL-3.0-or-later (GNU GPL version 3 or later).</translation>
    </message>
    <message>
        <source>Qt %1 (pri radu)</source>
        <translation>Qt %1 (at run time)</translation>
    </message>
    <message>
        <source>Uputstvo</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokretna sredina, k = %1</source>
        <translation>Moving average, k = %1</translation>
    </message>
    <message>
        <source>Fajl: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>nepoznata opcija %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>opciji %1 nedostaje vrednost</source>
        <translation>option %1 is missing its value</translation>
    </message>
    <message>
        <source>opcija %1 ne prima vrednost</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>opcija %1 ide samo uz %2</source>
        <translation>option %1 goes only with %2</translation>
    </message>
    <message>
        <source>vrednost opcije %1 nije ceo broj od %2 do %3: &apos;%4&apos;</source>
        <translation>the value of option %1 is not a whole number from %2 to %3: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>vrednost opcije %1 nije dve cifre: &apos;%2&apos;</source>
        <translation>the value of option %1 is not two digits: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--report trazi bar jedan fajl</source>
        <translation>--report needs at least one file</translation>
    </message>
    <message>
        <source>vrednost opcije --format nije text, csv ni json: &apos;%1&apos;</source>
        <translation>the value of option --format is not text, csv or json: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--simulate ne prima fajl: &apos;%1&apos;</source>
        <translation>--simulate takes no file: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>vrednost opcije --lang nije sr ni en: &apos;%1&apos;</source>
        <translation>the value of option --lang is not sr or en: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Licenca GPL-3.0-or-later: GNU GPL verzija 3 ili novija &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;</source>
        <translation>Licence GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;</translation>
    </message>
    <message>
        <source>--report i --simulate ne idu zajedno</source>
        <translation>--report and --simulate do not go together</translation>
    </message>
    <message>
        <source>razmaci</source>
        <translation>spaces</translation>
    </message>
    <message>
        <source>UTF-8 sa BOM</source>
        <translation>UTF-8 with BOM</translation>
    </message>
    <message>
        <source>list %1</source>
        <translation>sheet %1</translation>
    </message>
    <message>
        <source>kolona %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>razdvajac %1</source>
        <translation>delimiter %1</translation>
    </message>
    <message>
        <source>kodiranje %1</source>
        <translation>encoding %1</translation>
    </message>
    <message>
        <source>decimalni znak &quot;%1&quot;</source>
        <translation>decimal separator &quot;%1&quot;</translation>
    </message>
    <message>
        <source>zaglavlje: %1</source>
        <translation>header: %1</translation>
    </message>
    <message>
        <source>da</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>uvezeno %1 vrednosti</source>
        <translation>imported %1 values</translation>
    </message>
    <message>
        <source>datumi u koloni %1 idu od najnovijeg</source>
        <translation>the dates in column %1 go from the newest</translation>
    </message>
    <message>
        <source>redosled obrnut</source>
        <translation>order reversed</translation>
    </message>
    <message>
        <source>vrednost opcije %1 nije %2: &apos;%3&apos;</source>
        <translation>the value of option %1 is not %2: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>vrednost opcije --column je prazna</source>
        <translation>the value of option --column is empty</translation>
    </message>
    <message>
        <source>vrednost opcije --sheet je prazna</source>
        <translation>the value of option --sheet is empty</translation>
    </message>
    <message>
        <source>auto, &quot;,&quot;, &quot;;&quot;, tab ni space</source>
        <translation>auto, &quot;,&quot;, &quot;;&quot;, tab or space</translation>
    </message>
    <message>
        <source>auto, &quot;.&quot; ni &quot;,&quot;</source>
        <translation>auto, &quot;.&quot; or &quot;,&quot;</translation>
    </message>
    <message>
        <source>auto, yes ni no</source>
        <translation>auto, yes or no</translation>
    </message>
    <message>
        <source>skip ni fail</source>
        <translation>skip or fail</translation>
    </message>
    <message>
        <source>file, reverse ni auto</source>
        <translation>file, reverse or auto</translation>
    </message>
    <message>
        <source>nepoznat deo izvestaja u opciji --tests: &apos;%1&apos;</source>
        <translation>unknown part of the report in option --tests: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>mesto programa nije poznato: %1</source>
        <translation>the program&apos;s place is not known: %1</translation>
    </message>
    <message>
        <source>program prozora %1 se ne pokrece: %2</source>
        <translation>the window&apos;s program %1 does not start: %2</translation>
    </message>
    <message>
        <source>nema programa prozora (%1)</source>
        <translation>the window&apos;s program is missing (%1)</translation>
    </message>
    <message>
        <source>uvezena %1 vrednost</source>
        <translation>imported %1 value</translation>
    </message>
    <message>
        <source>Upotreba:
  slucajnost [--reset-settings] [FAJL]
      Otvara prozor; FAJL otvara kao &quot;Otvori fajl&quot;.

      --reset-settings    pre otvaranja prozora zaboravlja sve zapamceno: mesto i
                          velicinu prozora, skorasnje fajlove i jezik

  slucajnost --report [OPCIJE] FAJL...
      Bez prozora ispisuje rezultate testiranja svakog fajla, kao posle &quot;Testiraj&quot;
      sa sva tri testa; &quot;-&quot; je standardni ulaz.

      --m M               pomak ciklicne korelacije, od 0 do 65535 (podrazumevano 50)
      --alpha-rise DD     alfa testa tacaka rasta, dve cifre posle &quot;0.&quot;
                          (podrazumevano 05)
      --alpha-turning DD  alfa testa tacaka zaokreta, dve cifre posle &quot;0.&quot;
                          (podrazumevano 05)
      --k K               i pokretna sredina od 2K+1 clanova, K od 0 do 65535
      --format FORMAT     text, csv ili json (podrazumevano text)
      --tests LISTA       delovi izvestaja, kljucevi odvojeni zarezima: summary,
                          series, rise, turning_points, runs, autocorrelation,
                          mann_kendall, cox_stuart, bartels, periodogram, bds,
                          window; &quot;window&quot; su podaci serije i tri testa prozora,
                          &quot;all&quot; sve (podrazumevano all)
      --jobs N            koliko fajlova se obradjuje u isto vreme, od 1 do 256
                          (podrazumevano broj jezgara); izlaz je isti kao sa 1:
                          fajl po fajl, redom kojim su navedeni
      --transform LISTA   pre testiranja transformise seriju svakog fajla, redom
                          iz LISTE odvojene zarezima: diff[:D[:RED]], sdiff:S, log,
                          boxcox[:LAMBDA], detrend, poly:P, ma:K, deseason:S,
                          standardize

      --column KOLONA     cita svaki FAJL kao tabelu (CSV, TSV, .xlsx, .ods) i uzima
                          KOLONU: broj od 1, ili ime iz zaglavlja (name:IME za ime od
                          samih cifara), ili auto (prva kolona brojeva koja nije
                          redni broj ni godina); sta je otkriveno i preskoceno ide
                          na standardni izlaz za greske, red po fajlu
      --sheet LIST        list tabele, broj od 1 ili ime (podrazumevano prvi list
                          sa kolonom brojeva)
      --delimiter D       razdvajac kolona: auto, &quot;,&quot;, &quot;;&quot;, tab ili space
                          (podrazumevano auto)
      --decimal Z         decimalni znak: auto, &quot;.&quot; ili &quot;,&quot; (podrazumevano auto)
      --header H          prvi red je zaglavlje: auto, yes ili no (podrazumevano auto)
      --missing M         prazna ili nebrojna celija: skip preskace red, fail prekida
                          citanje fajla (podrazumevano skip)
      --order R           redosled vrednosti: file, reverse, ili auto (obrnut kad
                          datumi idu od najnovijeg) (podrazumevano file)

  slucajnost --simulate MODEL [--n N] [--noise S] [--seed SEED] [--output FAJL]
      Ispisuje simuliranu seriju kao &quot;Snimi Seriju&quot;. MODEL je &quot;Slucajna&quot;,
      &quot;Trend + sum&quot;, &quot;Sinus + sum&quot;, &quot;Sinus + trend + sum&quot; ili formula po t.

      --n N               obim serije, od 50 do 20000 (podrazumevano 500)
      --noise S           nivo suma formule, od 0 do 9 (podrazumevano 1)
      --seed SEED         seme generatora, od 0 do 18446744073709551615; isto seme
                          daje istu seriju (bez njega seme daje sat)
      --output FAJL       upisuje seriju u FAJL umesto na standardni izlaz

  slucajnost --transform LISTA FAJL [--output FAJL]
      Ispisuje transformisanu seriju jednog FAJLA kao &quot;Snimi Seriju&quot;; LISTA je
      kao uz --report, a --output upisuje seriju u FAJL umesto na standardni izlaz.

  slucajnost --help       ovaj tekst
  slucajnost --version    verzija programa

      --lang JEZIK        jezik za ovo pokretanje: sr (srpski) ili en (engleski);
                          bez nje ispis je na srpskom, a prozor na jeziku iz
                          menija &quot;Jezik&quot;

Izlazni status: 0 kad je sve uradjeno, 1 kad neki fajl nije procitan, testiran ili
upisan, 2 kad je poziv pogresan.
</source>
        <translation>Usage:
  slucajnost [--reset-settings] [FILE]
      Opens the window; opens FILE as &quot;Open file&quot; does.

      --reset-settings    forgets everything remembered before the window opens: the
                          window&apos;s place and size, the recent files and the language

  slucajnost --report [OPTIONS] FILE...
      Without a window writes the test results of each file, as after &quot;Test&quot;
      with all three tests; &quot;-&quot; is the standard input.

      --m M               lag of the cyclic correlation, from 0 to 65535 (default 50)
      --alpha-rise DD     alpha of the rise test, two digits after &quot;0.&quot;
                          (default 05)
      --alpha-turning DD  alpha of the turning-point test, two digits after &quot;0.&quot;
                          (default 05)
      --k K               and a moving average of 2K+1 terms, K from 0 to 65535
      --format FORMAT     text, csv or json (default text)
      --tests LIST        parts of the report, keys separated by commas: summary,
                          series, rise, turning_points, runs, autocorrelation,
                          mann_kendall, cox_stuart, bartels, periodogram, bds,
                          window; &quot;window&quot; is the series&apos; figures and the window&apos;s
                          three tests, &quot;all&quot; everything (default all)
      --jobs N            how many files are worked on at the same time, from 1 to 256
                          (default the number of cores); the output is the same as
                          with 1: file by file, in the order they are given
      --transform LIST    transforms the series of each file before the tests, in
                          the order of the LIST separated by commas: diff[:D[:ORDER]],
                          sdiff:S, log, boxcox[:LAMBDA], detrend, poly:P, ma:K,
                          deseason:S, standardize

      --column COLUMN     reads each FILE as a table (CSV, TSV, .xlsx, .ods) and takes
                          COLUMN: a number from 1, or a name from the header (name:NAME
                          for a name made of digits only), or auto (the first column of
                          numbers that is no running number nor year); what was
                          detected and skipped goes to the standard error, a line per
                          file
      --sheet SHEET       the sheet of the table, a number from 1 or a name (default
                          the first sheet with a column of numbers)
      --delimiter D       column delimiter: auto, &quot;,&quot;, &quot;;&quot;, tab or space
                          (default auto)
      --decimal Z         decimal separator: auto, &quot;.&quot; or &quot;,&quot; (default auto)
      --header H          the first row is a header: auto, yes or no (default auto)
      --missing M         an empty or non-numeric cell: skip skips the row, fail stops
                          reading the file (default skip)
      --order R           order of the values: file, reverse, or auto (reversed when
                          the dates go from the newest) (default file)

  slucajnost --simulate MODEL [--n N] [--noise S] [--seed SEED] [--output FILE]
      Writes a simulated series as &quot;Save Series&quot; does. MODEL is &quot;Random&quot;,
      &quot;Trend + noise&quot;, &quot;Sine + noise&quot;, &quot;Sine + trend + noise&quot; or a formula in t.

      --n N               size of the series, from 50 to 20000 (default 500)
      --noise S           noise level of the formula, from 0 to 9 (default 1)
      --seed SEED         seed of the generator, from 0 to 18446744073709551615; the
                          same seed gives the same series (without it the clock seeds)
      --output FILE       writes the series to FILE instead of the standard output

  slucajnost --transform LIST FILE [--output FILE]
      Writes the transformed series of one FILE as &quot;Save Series&quot; does; LIST is as
      with --report, and --output writes the series to FILE instead of the standard
      output.

  slucajnost --help       this text
  slucajnost --version    version of the program

      --lang LANGUAGE     language for this run: sr (Serbian) or en (English);
                          without it the output is in Serbian and the window in
                          the language chosen in the menu &quot;Language&quot;

Exit status: 0 when everything was done, 1 when a file was not read, tested or
written, 2 when the command line is wrong.
</translation>
    </message>
    <message>
        <source>%1 je tabela: kolonu izaberite opcijom --column</source>
        <translation>%1 is a table: choose its column with --column</translation>
    </message>
    <message>
        <source>prvi red &apos;%1&apos; je procitan kao zaglavlje, ne kao vrednost</source>
        <translation>the first line &apos;%1&apos; was read as the header, not as a value</translation>
    </message>
    <message>
        <source>--transform bez --report trazi tacno jedan fajl</source>
        <translation>--transform without --report needs exactly one file</translation>
    </message>
    <message>
        <source>--transform i --simulate ne idu zajedno</source>
        <translation>--transform and --simulate do not go together</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Mnogo jednakih suseda (%1 od %2): test rasta i test tacaka zaokreta ovde nisu pouzdani; vidi Detalji testiranja</source>
        <translation>Many equal neighbours (%1 of %2): the rise test and the turning-point test are not reliable here; see Test details</translation>
    </message>
    <message>
        <source>Serija</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Napravljen</source>
        <translation>Made</translation>
    </message>
</context>
<context>
    <name>ReportFormat</name>
    <message>
        <source>p dvostrano</source>
        <translation>p two-sided</translation>
    </message>
    <message>
        <source>Podesavanja</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>alfa testa rasta (cifre posle 0.)</source>
        <translation>alpha of the rise test (digits after 0.)</translation>
    </message>
    <message>
        <source>alfa testa tacaka zaokreta (cifre posle 0.)</source>
        <translation>alpha of the turning-point test (digits after 0.)</translation>
    </message>
    <message>
        <source>m, pomak ciklicne korelacije</source>
        <translation>m, lag of the cyclic correlation</translation>
    </message>
    <message>
        <source>k, pokretna sredina od 2k+1 clanova</source>
        <translation>k, moving average of 2k+1 terms</translation>
    </message>
    <message>
        <source>Test tacaka rasta ukljucen</source>
        <translation>Rise test on</translation>
    </message>
    <message>
        <source>Test tacaka zaokreta ukljucen</source>
        <translation>Turning-point test on</translation>
    </message>
    <message>
        <source>Test ciklicnih korelacija ukljucen</source>
        <translation>Cyclic correlation test on</translation>
    </message>
    <message>
        <source>Serija</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Obim uzorka n</source>
        <translation>Sample size n</translation>
    </message>
    <message>
        <source>Srednja vrednost</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Srednja vrednost u prozoru (Real6)</source>
        <translation>Mean in the window (Real6)</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maksimum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Jednaki susedi</source>
        <translation>Equal neighbours</translation>
    </message>
    <message>
        <source>normalna</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tacna raspodela</source>
        <translation>exact distribution</translation>
    </message>
    <message>
        <source>alfa</source>
        <translation>alpha</translation>
    </message>
    <message>
        <source>Presuda prozora</source>
        <translation>Window verdict</translation>
    </message>
    <message>
        <source>Pravilo prozora</source>
        <translation>Window rule</translation>
    </message>
    <message>
        <source>Napomena</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>p za premalo nizova</source>
        <translation>p for too few runs</translation>
    </message>
    <message>
        <source>p za previse nizova</source>
        <translation>p for too many runs</translation>
    </message>
    <message>
        <source>Test nizova oko medijane (Wald-Wolfowitz)</source>
        <translation>Runs test about the median (Wald-Wolfowitz)</translation>
    </message>
    <message>
        <source>Medijana</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Jednake medijani (izostavljene)</source>
        <translation>Equal to the median (left out)</translation>
    </message>
    <message>
        <source>Iznad medijane a</source>
        <translation>Above the median a</translation>
    </message>
    <message>
        <source>Ispod medijane b</source>
        <translation>Below the median b</translation>
    </message>
    <message>
        <source>Broj nizova R</source>
        <translation>Number of runs R</translation>
    </message>
    <message>
        <source>E[R] = 2ab/(a+b) + 1</source>
        <translation>E[R] = 2ab/(a+b) + 1</translation>
    </message>
    <message>
        <source>Var[R]</source>
        <translation>Var[R]</translation>
    </message>
    <message>
        <source>z = (R - E[R]) / sqrt(Var[R])</source>
        <translation>z = (R - E[R]) / sqrt(Var[R])</translation>
    </message>
    <message>
        <source>Autokorelacija</source>
        <translation>Autocorrelation</translation>
    </message>
    <message>
        <source>Broj pomaka M</source>
        <translation>Number of lags M</translation>
    </message>
    <message>
        <source>Granica +-1.96/sqrt(n)</source>
        <translation>Bound +-1.96/sqrt(n)</translation>
    </message>
    <message>
        <source>Ljung-Box Q(M)</source>
        <translation>Ljung-Box Q(M)</translation>
    </message>
    <message>
        <source>p za Q(M), hi-kvadrat sa M stepeni slobode</source>
        <translation>p for Q(M), chi-square with M degrees of freedom</translation>
    </message>
    <message>
        <source>m u prozoru</source>
        <translation>m in the window</translation>
    </message>
    <message>
        <source>Cm pri tom m</source>
        <translation>Cm at that m</translation>
    </message>
    <message>
        <source>Cm u prozoru (Real6)</source>
        <translation>Cm in the window (Real6)</translation>
    </message>
    <message>
        <source>r(k)</source>
        <translation>r(k)</translation>
    </message>
    <message>
        <source>Cm(k)</source>
        <translation>Cm(k)</translation>
    </message>
    <message>
        <source>Obim</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Min i max</source>
        <translation>Min and max</translation>
    </message>
    <message>
        <source>Test rasta</source>
        <translation>Rise test</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Test tacaka zaokreta</source>
        <translation>Turning-point test</translation>
    </message>
    <message>
        <source>Sezonska</source>
        <translation>Seasonal</translation>
    </message>
    <message>
        <source>Ciklicna korelacija</source>
        <translation>Cyclic correlation</translation>
    </message>
    <message>
        <source>Rezultati u prozoru (Testiraj)</source>
        <translation>Results in the window (Test)</translation>
    </message>
    <message>
        <source>Greska</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>da</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Test rasta (znak razlike)</source>
        <translation>Rise test (sign of the difference)</translation>
    </message>
    <message>
        <source>Broj rasta U</source>
        <translation>Number of rises U</translation>
    </message>
    <message>
        <source>E[U] = (n - 1)/2</source>
        <translation>E[U] = (n - 1)/2</translation>
    </message>
    <message>
        <source>Var[U] = (n + 1)/12</source>
        <translation>Var[U] = (n + 1)/12</translation>
    </message>
    <message>
        <source>z = (U - E[U]) / sqrt(Var[U])</source>
        <translation>z = (U - E[U]) / sqrt(Var[U])</translation>
    </message>
    <message>
        <source>Rn u prozoru (Real6)</source>
        <translation>Rn in the window (Real6)</translation>
    </message>
    <message>
        <source>p za opadajuci trend</source>
        <translation>p for a falling trend</translation>
    </message>
    <message>
        <source>p za rastuci trend</source>
        <translation>p for a rising trend</translation>
    </message>
    <message>
        <source>Broj tacaka zaokreta T</source>
        <translation>Number of turning points T</translation>
    </message>
    <message>
        <source>E[T] = 2(n - 2)/3</source>
        <translation>E[T] = 2(n - 2)/3</translation>
    </message>
    <message>
        <source>Var[T] = (16n - 29)/90</source>
        <translation>Var[T] = (16n - 29)/90</translation>
    </message>
    <message>
        <source>z = (T - E[T]) / sqrt(Var[T])</source>
        <translation>z = (T - E[T]) / sqrt(Var[T])</translation>
    </message>
    <message>
        <source>Zn u prozoru (Real6)</source>
        <translation>Zn in the window (Real6)</translation>
    </message>
    <message>
        <source>p za premalo tacaka (ciklus ili trend)</source>
        <translation>p for too few points (cycle or trend)</translation>
    </message>
    <message>
        <source>p za previse tacaka (oscilacija)</source>
        <translation>p for too many points (oscillation)</translation>
    </message>
    <message>
        <source>Izvestaj o slucajnosti vremenske serije</source>
        <translation>Randomness report of a time series</translation>
    </message>
    <message>
        <source>alfa pregleda</source>
        <translation>alpha of the summary</translation>
    </message>
    <message>
        <source>Izabrani delovi izvestaja</source>
        <translation>Chosen parts of the report</translation>
    </message>
    <message>
        <source>Box-Pierce Q(M) = n sum r(k)^2</source>
        <translation>Box-Pierce Q(M) = n sum r(k)^2</translation>
    </message>
    <message>
        <source>p za Box-Pierce Q(M), hi-kvadrat</source>
        <translation>p for Box-Pierce Q(M), chi-squared</translation>
    </message>
    <message>
        <source>pacf(k)</source>
        <translation>pacf(k)</translation>
    </message>
    <message>
        <source>Mann-Kendallov test trenda</source>
        <translation>Mann-Kendall trend test</translation>
    </message>
    <message>
        <source>S = zbir sign(y_j - y_i), i &lt; j</source>
        <translation>S = sum sign(y_j - y_i), i &lt; j</translation>
    </message>
    <message>
        <source>Vrednosti jednake ranijoj</source>
        <translation>Values equal to an earlier one</translation>
    </message>
    <message>
        <source>Var[S] sa popravkom za jednake</source>
        <translation>Var[S] corrected for ties</translation>
    </message>
    <message>
        <source>z = (S - sign S) / sqrt(Var[S])</source>
        <translation>z = (S - sign S) / sqrt(Var[S])</translation>
    </message>
    <message>
        <source>Kendallov tau-b</source>
        <translation>Kendall&apos;s tau-b</translation>
    </message>
    <message>
        <source>Cox-Stuartov test trenda</source>
        <translation>Cox-Stuart trend test</translation>
    </message>
    <message>
        <source>Pomak c = ceil(n/2)</source>
        <translation>Shift c = ceil(n/2)</translation>
    </message>
    <message>
        <source>Parovi sa razlikom razlicitom od nule</source>
        <translation>Pairs with a non-zero difference</translation>
    </message>
    <message>
        <source>Parovi sa razlikom nula (izostavljeni)</source>
        <translation>Pairs with a zero difference (left out)</translation>
    </message>
    <message>
        <source>Pozitivne razlike y(i+c) - y(i)</source>
        <translation>Positive differences y(i+c) - y(i)</translation>
    </message>
    <message>
        <source>Ocekivano: parovi / 2</source>
        <translation>Expected: pairs / 2</translation>
    </message>
    <message>
        <source>Varijansa: parovi / 4</source>
        <translation>Variance: pairs / 4</translation>
    </message>
    <message>
        <source>binomna raspodela</source>
        <translation>binomial distribution</translation>
    </message>
    <message>
        <source>p za trend ili spore talase</source>
        <translation>p for a trend or slow waves</translation>
    </message>
    <message>
        <source>p za oscilaciju</source>
        <translation>p for an oscillation</translation>
    </message>
    <message>
        <source>Bartelsov test rangova</source>
        <translation>Bartels rank test</translation>
    </message>
    <message>
        <source>RVN, von Neumannov kolicnik rangova</source>
        <translation>RVN, von Neumann&apos;s ratio of the ranks</translation>
    </message>
    <message>
        <source>E[RVN] = 2</source>
        <translation>E[RVN] = 2</translation>
    </message>
    <message>
        <source>Var[RVN]</source>
        <translation>Var[RVN]</translation>
    </message>
    <message>
        <source>z = (RVN - 2) / sqrt(Var[RVN])</source>
        <translation>z = (RVN - 2) / sqrt(Var[RVN])</translation>
    </message>
    <message>
        <source>Periodogram i Fisherov g test</source>
        <translation>Periodogram and Fisher&apos;s g test</translation>
    </message>
    <message>
        <source>Broj frekvencija q = floor((n - 1)/2)</source>
        <translation>Number of frequencies q = floor((n - 1)/2)</translation>
    </message>
    <message>
        <source>Fisherov g = max I / zbir I</source>
        <translation>Fisher&apos;s g = max I / sum I</translation>
    </message>
    <message>
        <source>p = P(g&apos; &gt;= g)</source>
        <translation>p = P(g&apos; &gt;= g)</translation>
    </message>
    <message>
        <source>k najveceg I</source>
        <translation>k of the largest I</translation>
    </message>
    <message>
        <source>Frekvencija vrha k/n</source>
        <translation>Frequency of the peak k/n</translation>
    </message>
    <message>
        <source>Period vrha n/k</source>
        <translation>Period of the peak n/k</translation>
    </message>
    <message>
        <source>BDS test nezavisnosti</source>
        <translation>BDS test of independence</translation>
    </message>
    <message>
        <source>epsilon = 1.5 standardne devijacije</source>
        <translation>epsilon = 1.5 standard deviations</translation>
    </message>
    <message>
        <source>C1 cele serije</source>
        <translation>C1 of the whole series</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>C_m</source>
        <translation>C_m</translation>
    </message>
    <message>
        <source>BDS z</source>
        <translation>BDS z</translation>
    </message>
    <message>
        <source>Pregled</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>kljuc</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Otkriva</source>
        <translation>Detects</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>Vrednost</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Odluka</source>
        <translation>Decision</translation>
    </message>
    <message>
        <source>Holm p</source>
        <translation>Holm p</translation>
    </message>
    <message>
        <source>Odluka po Holmu</source>
        <translation>Decision after Holm</translation>
    </message>
    <message>
        <source>Odluka: slucajnost se odbacuje kada je p manje od alfa = %1.</source>
        <translation>Decision: randomness is rejected when p is less than alpha = %1.</translation>
    </message>
    <message>
        <source>Stanje</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Holmova korekcija: kada se pokrene vise testova, neki ce slucajno dati malu p-vrednost; korigovana p-vrednost to uzima u obzir.</source>
        <translation>Holm&apos;s correction: when several tests are run, some give a small p-value by chance; the corrected p-value takes that into account.</translation>
    </message>
    <message>
        <source>Transformacije</source>
        <translation>Transformations</translation>
    </message>
    <message>
        <source>Periodogram serije bez linearnog trenda</source>
        <translation>Periodogram of the series without its linear trend</translation>
    </message>
</context>
<context>
    <name>SeriesChartView</name>
    <message>
        <source>nema tacaka</source>
        <translation>no points</translation>
    </message>
    <message numerus="yes">
        <source>%n tacaka</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>PNG slika (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG slika (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
</context>
<context>
    <name>StartFiles</name>
    <message>
        <source>Otvara se samo prvi fajl; ostali su zanemareni: %1</source>
        <translation>Only the first file is opened; the others are ignored: %1</translation>
    </message>
</context>
<context>
    <name>TfrmData</name>
    <message>
        <source>&amp;Nova vrednost</source>
        <translation>&amp;New value</translation>
    </message>
    <message>
        <source>Kopiraj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Nalepi</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Umetni vrednost</source>
        <translation>Insert value</translation>
    </message>
    <message>
        <source>Obrisi redove</source>
        <translation>Delete rows</translation>
    </message>
</context>
<context>
    <name>TfrmDetalji</name>
    <message>
        <source>Velicina</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Vrednost</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Podesavanja</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Detalji testiranja</source>
        <translation>Test details</translation>
    </message>
    <message>
        <source>%1 po pomacima</source>
        <translation>%1 by lag</translation>
    </message>
    <message>
        <source>Broj pomaka M:</source>
        <translation>Number of lags M:</translation>
    </message>
    <message>
        <source>podrazumevano</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Broj pomaka M</source>
        <translation>Number of lags M</translation>
    </message>
    <message>
        <source>Kopiraj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Snimi izvestaj...</source>
        <translation>Save report...</translation>
    </message>
    <message>
        <source>Korelogram</source>
        <translation>Correlogram</translation>
    </message>
    <message>
        <source>Korelogram: %1</source>
        <translation>Correlogram: %1</translation>
    </message>
    <message>
        <source>Tekst (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Fajl izvestaja ne moze da se napravi: %1</source>
        <translation>The report file cannot be created: %1</translation>
    </message>
    <message>
        <source>Greska pri upisu izvestaja u fajl %1</source>
        <translation>Error writing the report to the file %1</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>r(k)</source>
        <translation>r(k)</translation>
    </message>
    <message>
        <source>Cm(k)</source>
        <translation>Cm(k)</translation>
    </message>
    <message>
        <source>+1.96/sqrt(n)</source>
        <translation>+1.96/sqrt(n)</translation>
    </message>
    <message>
        <source>-1.96/sqrt(n)</source>
        <translation>-1.96/sqrt(n)</translation>
    </message>
    <message>
        <source>Pregled</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Pregled svih testova</source>
        <translation>Summary of all tests</translation>
    </message>
    <message>
        <source>Nivo znacajnosti alfa:</source>
        <translation>Significance level alpha:</translation>
    </message>
    <message>
        <source>Nivo znacajnosti alfa</source>
        <translation>Significance level alpha</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Otkriva</source>
        <translation>Detects</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Odluka</source>
        <translation>Decision</translation>
    </message>
    <message>
        <source>Holm p</source>
        <translation>Holm p</translation>
    </message>
    <message>
        <source>Odluka po Holmu</source>
        <translation>Decision after Holm</translation>
    </message>
    <message>
        <source>Holmova korekcija: kada se pokrene vise testova, neki ce slucajno dati malu p-vrednost; korigovana p-vrednost to uzima u obzir.</source>
        <translation>Holm&apos;s correction: when several tests are run, some give a small p-value by chance; the corrected p-value takes that into account.</translation>
    </message>
    <message>
        <source>Periodogram</source>
        <translation>Periodogram</translation>
    </message>
    <message>
        <source>vrh</source>
        <translation>peak</translation>
    </message>
    <message>
        <source>frekvencija k/n</source>
        <translation>frequency k/n</translation>
    </message>
    <message>
        <source>pacf(k)</source>
        <translation>pacf(k)</translation>
    </message>
    <message>
        <source>Periodogram: %1</source>
        <translation>Periodogram: %1</translation>
    </message>
    <message>
        <source>racuna se...</source>
        <translation>being computed...</translation>
    </message>
    <message>
        <source>Periodogram: vrh na frekvenciji %1, period %2</source>
        <translation>Periodogram: peak at frequency %1, period %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>I(k/n) bez linearnog trenda</source>
        <translation>I(k/n) without the linear trend</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Nova serija</source>
        <translation>&amp;New series</translation>
    </message>
    <message>
        <source>&amp;Otvori fajl</source>
        <translation>&amp;Open file</translation>
    </message>
    <message>
        <source>&amp;Izmena serije</source>
        <translation>&amp;Edit series</translation>
    </message>
    <message>
        <source>&amp;Snimi Seriju</source>
        <translation>&amp;Save Series</translation>
    </message>
    <message>
        <source>Simuliraj seriju</source>
        <translation>Simulate series</translation>
    </message>
    <message>
        <source>n:</source>
        <translation>n:</translation>
    </message>
    <message>
        <source>&amp;Testiraj</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Pokretna sredina</source>
        <translation>&amp;Moving average</translation>
    </message>
    <message>
        <source>Parametar k (m=2k+1):</source>
        <translation>Parameter k (m=2k+1):</translation>
    </message>
    <message>
        <source>sum:</source>
        <translation>noise:</translation>
    </message>
    <message>
        <source>Testovi</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>tacaka rasta</source>
        <translation>rise points</translation>
    </message>
    <message>
        <source>tacaka zaokreta</source>
        <translation>turning points</translation>
    </message>
    <message>
        <source>ciklicnih korelacija</source>
        <translation>cyclic correlations</translation>
    </message>
    <message>
        <source>alfa tacaka rasta</source>
        <translation>alpha of rise points</translation>
    </message>
    <message>
        <source>alfa tacaka zaokreta</source>
        <translation>alpha of turning points</translation>
    </message>
    <message>
        <source>m:</source>
        <translation>m:</translation>
    </message>
    <message>
        <source>Osnovne karakteristike serije</source>
        <translation>Basic characteristics of the series</translation>
    </message>
    <message>
        <source>Rezultati testiranja vremenske serije</source>
        <translation>Test results of the time series</translation>
    </message>
    <message>
        <source>Grafik serije</source>
        <translation>Chart of the series</translation>
    </message>
    <message>
        <source>Serija</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Nova</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otvori</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Izmena</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Snimi</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Testiranja</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Testiraj</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Pokretna sredina</source>
        <translation>Moving average</translation>
    </message>
    <message>
        <source>Detalji testiranja...</source>
        <translation>Test details...</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Uputstvo</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Upisite novu seriju u tabelu, vrednost po vrednost</source>
        <translation>Type a new series into a table, value by value</translation>
    </message>
    <message>
        <source>Otvorite seriju iz tekstualnog fajla, jedan broj u redu</source>
        <translation>Open a series from a text file, one number per line</translation>
    </message>
    <message>
        <source>Promenite ili dopunite vrednosti tekuce serije u tabeli</source>
        <translation>Change or extend the values of the current series in a table</translation>
    </message>
    <message>
        <source>Snimite seriju u tekstualni fajl</source>
        <translation>Save the series to a text file</translation>
    </message>
    <message>
        <source>Napravite seriju od n vrednosti po izabranom modelu ili formuli</source>
        <translation>Make a series of n values from the chosen model or formula</translation>
    </message>
    <message>
        <source>Broj vrednosti simulirane serije, od 50 do 20000</source>
        <translation>Number of values of the simulated series, from 50 to 20000</translation>
    </message>
    <message>
        <source>Izracunajte osnovne karakteristike serije i izabrane testove</source>
        <translation>Compute the basic characteristics of the series and the chosen tests</translation>
    </message>
    <message>
        <source>Nacrtajte preko serije pokretnu sredinu od 2k+1 clanova</source>
        <translation>Draw a moving average of 2k+1 terms over the series</translation>
    </message>
    <message>
        <source>k pokretne sredine: prosek 2k+1 uzastopnih vrednosti, k od 5 do 95</source>
        <translation>k of the moving average: the mean of 2k+1 consecutive values, k from 5 to 95</translation>
    </message>
    <message>
        <source>Model simulacije, ili formula po t koju upisete (t = 2i/53)</source>
        <translation>Simulation model, or a formula in t that you type (t = 2i/53)</translation>
    </message>
    <message>
        <source>Nivo suma formule, od 0 do 9</source>
        <translation>Noise level of the formula, from 0 to 9</translation>
    </message>
    <message>
        <source>Test tacaka rasta: ima li serija rastuci ili opadajuci trend</source>
        <translation>Rise point test: does the series have a rising or falling trend</translation>
    </message>
    <message>
        <source>Test tacaka zaokreta: ima li serija ciklus ili oscilaciju</source>
        <translation>Turning-point test: does the series have a cycle or an oscillation</translation>
    </message>
    <message>
        <source>Korelacija serije sa samom sobom pomerenom za m</source>
        <translation>Correlation of the series with itself shifted by m</translation>
    </message>
    <message>
        <source>Nivo znacajnosti alfa testa rasta: dve cifre posle 0.</source>
        <translation>Significance level alpha of the rise test: two digits after 0.</translation>
    </message>
    <message>
        <source>Nivo znacajnosti alfa testa tacaka zaokreta: dve cifre posle 0.</source>
        <translation>Significance level alpha of the turning-point test: two digits after 0.</translation>
    </message>
    <message>
        <source>Pomak m ciklicne korelacije, od 5 do 500 i manji od n</source>
        <translation>Lag m of the cyclic correlation, from 5 to 500 and less than n</translation>
    </message>
    <message>
        <source>Presuda testa rasta</source>
        <translation>Verdict of the rise test</translation>
    </message>
    <message>
        <source>Statistika Rn testa rasta</source>
        <translation>Statistic Rn of the rise test</translation>
    </message>
    <message>
        <source>Presuda testa tacaka zaokreta</source>
        <translation>Verdict of the turning-point test</translation>
    </message>
    <message>
        <source>Statistika Zn testa tacaka zaokreta</source>
        <translation>Statistic Zn of the turning-point test</translation>
    </message>
    <message>
        <source>Ciklicna korelacija Cm pri pomaku m</source>
        <translation>Cyclic correlation Cm at lag m</translation>
    </message>
    <message>
        <source>0.5 - integral od 0 do |z| = %1 (|z| = %2)</source>
        <translation>0.5 - integral from 0 to |z| = %1 (|z| = %2)</translation>
    </message>
    <message>
        <source>Dvostrana p-vrednost normalne raspodele = %1</source>
        <translation>Two-sided p-value of the normal distribution = %1</translation>
    </message>
    <message>
        <source>DA kada je 0.5 - integral od 0 do |z| manje od alfa; to je priblizno jednostrana p-vrednost, dvostrana je dvostruko veca</source>
        <translation>YES when 0.5 - integral from 0 to |z| is less than alpha; that is about the one-sided p-value, the two-sided one is twice as large</translation>
    </message>
    <message>
        <source>Rezultat se odnosi na prethodnu seriju; pokrenite Testiraj</source>
        <translation>The result is of the previous series; run Test</translation>
    </message>
    <message>
        <source>Uvezi podatke...</source>
        <translation>Import data...</translation>
    </message>
    <message>
        <source>pokretnu sredinu</source>
        <translation>the moving average</translation>
    </message>
    <message>
        <source>uvoz</source>
        <translation>the import</translation>
    </message>
    <message>
        <source>Skorasnji fajlovi</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Ponisti</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ponovi</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ponisti %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Ponovi %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>%1: uradjeno</source>
        <translation>%1: done</translation>
    </message>
    <message>
        <source>Fajl %1 vise ne postoji; uklonjen je iz skorasnjih fajlova</source>
        <translation>The file %1 no longer exists; it was removed from the recent files</translation>
    </message>
    <message>
        <source>Serija nije snimljena. Snimiti je pre izlaska?</source>
        <translation>The series is not saved. Save it before leaving?</translation>
    </message>
    <message>
        <source>novu seriju</source>
        <translation>the new series</translation>
    </message>
    <message>
        <source>izmenu serije</source>
        <translation>the change of the series</translation>
    </message>
    <message>
        <source>otvaranje fajla</source>
        <translation>the opening of the file</translation>
    </message>
    <message>
        <source>simulaciju</source>
        <translation>the simulation</translation>
    </message>
    <message>
        <source>serija iz tabele</source>
        <translation>series from a table</translation>
    </message>
    <message>
        <source>Otvoren fajl %1: %2 vrednosti</source>
        <translation>Opened file %1: %2 values</translation>
    </message>
    <message>
        <source> (prvi red preskocen kao zaglavlje: &quot;%1&quot;)</source>
        <translation> (first row skipped as a header: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>Fajl %1 nije otvoren</source>
        <translation>File %1 was not opened</translation>
    </message>
    <message>
        <source>Fajl %1 nije otvoren: red %2</source>
        <translation>File %1 was not opened: row %2</translation>
    </message>
    <message>
        <source>Simulirano %1 vrednosti: %2</source>
        <translation>Simulated %1 values: %2</translation>
    </message>
    <message>
        <source>Simulacija nije uspela</source>
        <translation>The simulation failed</translation>
    </message>
    <message>
        <source>Fajl %1 nije snimljen</source>
        <translation>File %1 was not saved</translation>
    </message>
    <message>
        <source>Snimljen fajl %1: %2 vrednosti</source>
        <translation>Saved file %1: %2 values</translation>
    </message>
    <message>
        <source>Serija preuzeta iz tabele: %1 vrednosti</source>
        <translation>Series taken from the table: %1 values</translation>
    </message>
    <message>
        <source>Pokretna sredina izracunata, k = %1</source>
        <translation>Moving average computed, k = %1</translation>
    </message>
    <message>
        <source>Pokretna sredina nije izracunata, k = %1</source>
        <translation>Moving average not computed, k = %1</translation>
    </message>
    <message>
        <source>Testiranje zavrseno</source>
        <translation>Testing finished</translation>
    </message>
    <message>
        <source>Testiranje prekinuto greskom</source>
        <translation>Testing stopped by an error</translation>
    </message>
    <message>
        <source>Serija je izmenjena posle testiranja</source>
        <translation>The series was changed after testing</translation>
    </message>
    <message>
        <source>Analiza slucajnosti vremenske serije</source>
        <translation>Randomness analysis of a time series</translation>
    </message>
    <message>
        <source>Analiza slucajnosti vremenske serije — %1</source>
        <translation>Randomness analysis of a time series — %1</translation>
    </message>
    <message>
        <source>Greska u formuli: %1</source>
        <translation>Error in the formula: %1</translation>
    </message>
    <message>
        <source>Greska u formuli na kraju: %1</source>
        <translation>Error in the formula at its end: %1</translation>
    </message>
    <message>
        <source>Greska u formuli kod znaka %1: %2</source>
        <translation>Error in the formula at character %1: %2</translation>
    </message>
    <message>
        <source>uneta rucno</source>
        <translation>typed by hand</translation>
    </message>
    <message>
        <source>izmenjena u tabeli</source>
        <translation>edited in the table</translation>
    </message>
    <message>
        <source>uvezena iz fajla %1</source>
        <translation>imported from the file %1</translation>
    </message>
    <message>
        <source>Rezultat je dobijen pri drugom m; pokrenite Testiraj</source>
        <translation>The result was obtained with another m; run Test</translation>
    </message>
    <message>
        <source>Rezultat je dobijen pri drugom alfa; pokrenite Testiraj</source>
        <translation>The result was obtained with another alpha; run Test</translation>
    </message>
    <message>
        <source>Nesnimljena serija (%1, %2 vrednosti) postoji u istoriji izmena. Snimiti je pre izlaska?</source>
        <translation>An unsaved series (%1, %2 values) is in the history of changes. Save it before leaving?</translation>
    </message>
    <message>
        <source>transformisana: %1</source>
        <translation>transformed: %1</translation>
    </message>
    <message>
        <source>Transformacije</source>
        <translation>Transformations</translation>
    </message>
    <message>
        <source>Razlike...</source>
        <translation>Differences...</translation>
    </message>
    <message>
        <source>Sezonske razlike...</source>
        <translation>Seasonal differences...</translation>
    </message>
    <message>
        <source>Logaritam</source>
        <translation>Logarithm</translation>
    </message>
    <message>
        <source>Box-Cox...</source>
        <translation>Box-Cox...</translation>
    </message>
    <message>
        <source>Ukloni linearni trend</source>
        <translation>Remove linear trend</translation>
    </message>
    <message>
        <source>Ukloni polinomijalni trend...</source>
        <translation>Remove polynomial trend...</translation>
    </message>
    <message>
        <source>Ukloni pokretnu sredinu</source>
        <translation>Remove moving average</translation>
    </message>
    <message>
        <source>Ukloni sezonske proseke...</source>
        <translation>Remove seasonal means...</translation>
    </message>
    <message>
        <source>Standardizuj</source>
        <translation>Standardize</translation>
    </message>
    <message>
        <source>Razlike</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Korak d:</source>
        <translation>Lag d:</translation>
    </message>
    <message>
        <source>Red (broj ponavljanja):</source>
        <translation>Order (number of times):</translation>
    </message>
    <message>
        <source>Sezonske razlike</source>
        <translation>Seasonal differences</translation>
    </message>
    <message>
        <source>Period s:</source>
        <translation>Period s:</translation>
    </message>
    <message>
        <source>Box-Cox</source>
        <translation>Box-Cox</translation>
    </message>
    <message>
        <source>Polinomijalni trend</source>
        <translation>Polynomial trend</translation>
    </message>
    <message>
        <source>Stepen polinoma:</source>
        <translation>Degree of the polynomial:</translation>
    </message>
    <message>
        <source>Sezonski proseci</source>
        <translation>Seasonal means</translation>
    </message>
    <message>
        <source>Verodostojnost raste do granice intervala [-5, 5]; ponudjena je granica</source>
        <translation>The likelihood rises up to the bound of the interval [-5, 5]; the bound is offered</translation>
    </message>
    <message>
        <source>izmenjena</source>
        <translation>edited</translation>
    </message>
    <message>
        <source>razlike</source>
        <translation>the differences</translation>
    </message>
    <message>
        <source>sezonske razlike</source>
        <translation>the seasonal differences</translation>
    </message>
    <message>
        <source>logaritam</source>
        <translation>the logarithm</translation>
    </message>
    <message>
        <source>uklanjanje linearnog trenda</source>
        <translation>the removal of the linear trend</translation>
    </message>
    <message>
        <source>uklanjanje polinomijalnog trenda</source>
        <translation>the removal of the polynomial trend</translation>
    </message>
    <message>
        <source>uklanjanje pokretne sredine</source>
        <translation>the removal of the moving average</translation>
    </message>
    <message>
        <source>uklanjanje sezonskih proseka</source>
        <translation>the removal of the seasonal means</translation>
    </message>
    <message>
        <source>standardizaciju</source>
        <translation>the standardization</translation>
    </message>
    <message>
        <source>Razlike, korak %1, red %2: %3 vrednosti</source>
        <translation>Differences, lag %1, order %2: %3 values</translation>
    </message>
    <message>
        <source>Sezonske razlike, period %1: %2 vrednosti</source>
        <translation>Seasonal differences, period %1: %2 values</translation>
    </message>
    <message>
        <source>Logaritam serije: %1 vrednosti</source>
        <translation>Logarithm of the series: %1 values</translation>
    </message>
    <message>
        <source>Box-Cox, lambda = %1 (granica intervala [-5, 5]): %2 vrednosti</source>
        <translation>Box-Cox, lambda = %1 (bound of the interval [-5, 5]): %2 values</translation>
    </message>
    <message>
        <source>Box-Cox, lambda = %1: %2 vrednosti</source>
        <translation>Box-Cox, lambda = %1: %2 values</translation>
    </message>
    <message>
        <source>Uklonjen linearni trend %1 + %2 t: %3 vrednosti</source>
        <translation>Linear trend %1 + %2 t removed: %3 values</translation>
    </message>
    <message>
        <source>Uklonjen polinomijalni trend stepena %1: %2 vrednosti</source>
        <translation>Polynomial trend of degree %1 removed: %2 values</translation>
    </message>
    <message>
        <source>Uklonjena pokretna sredina, k = %1: %2 vrednosti</source>
        <translation>Moving average removed, k = %1: %2 values</translation>
    </message>
    <message>
        <source>Uklonjeni sezonski proseci, period %1: %2 vrednosti</source>
        <translation>Seasonal means removed, period %1: %2 values</translation>
    </message>
    <message>
        <source>Serija standardizovana (sredina %1, standardna devijacija %2): %3 vrednosti</source>
        <translation>Series standardized (mean %1, standard deviation %2): %3 values</translation>
    </message>
</context>
<context>
    <name>analysis</name>
    <message>
        <source>serija je konstantna</source>
        <translation>the series is constant</translation>
    </message>
    <message>
        <source>tacna raspodela vazi samo za seriju bez jednakih vrednosti</source>
        <translation>the exact distribution holds only for a series without equal values</translation>
    </message>
    <message>
        <source>tacna raspodela se racuna za n do %1</source>
        <translation>the exact distribution is computed for n up to %1</translation>
    </message>
    <message>
        <source>trend ili oscilacija</source>
        <translation>trend or oscillation</translation>
    </message>
    <message>
        <source>serija je konstantna (epsilon je nula)</source>
        <translation>the series is constant (epsilon is zero)</translation>
    </message>
    <message>
        <source>varijansa je nula (svi parovi su bliski ili nijedan)</source>
        <translation>the variance is zero (all pairs are close or none)</translation>
    </message>
    <message>
        <source>nelinearna zavisnost</source>
        <translation>nonlinear dependence</translation>
    </message>
    <message>
        <source>serija je potpuno predvidiva iz ranijih vrednosti (varijansa greske predvidjanja je nula)</source>
        <translation>the series is fully predictable from earlier values (the variance of the prediction error is zero)</translation>
    </message>
    <message>
        <source>nema nijednog pomaka</source>
        <translation>there is no lag</translation>
    </message>
    <message>
        <source>zavisnost</source>
        <translation>dependence</translation>
    </message>
    <message>
        <source>sve razlike parova su nula</source>
        <translation>all differences of the pairs are zero</translation>
    </message>
    <message>
        <source>trend</source>
        <translation>trend</translation>
    </message>
    <message>
        <source>racun ne daje konacan broj</source>
        <translation>the computation gives no finite number</translation>
    </message>
    <message>
        <source>nema vrednosti: %1</source>
        <translation>no value: %1</translation>
    </message>
    <message>
        <source>potrebne su bar %1 vrednosti</source>
        <translation>at least %1 values are needed</translation>
    </message>
    <message>
        <source>serija je konstantna (svi parovi su jednaki)</source>
        <translation>the series is constant (all pairs are equal)</translation>
    </message>
    <message>
        <source>skriveni period</source>
        <translation>hidden period</translation>
    </message>
    <message>
        <source>serija ima vise od 65535 vrednosti</source>
        <translation>the series has more than 65535 values</translation>
    </message>
    <message>
        <source>%1 (prozor: %2)</source>
        <translation>%1 (window: %2)</translation>
    </message>
    <message>
        <source>racun se prekida</source>
        <translation>the computation stops</translation>
    </message>
    <message>
        <source>serija je prazna</source>
        <translation>the series is empty</translation>
    </message>
    <message>
        <source>%1 kada je integral normalne gustine od 0 do |%2| veci od %3 - alfa = %4, tj. kada je P(Z &gt; |%2|) manje od alfa = %5, odnosno dvostrana p-vrednost manja od 2 alfa = %6; inace NE</source>
        <translation>%1 when the integral of the normal density from 0 to |%2| is greater than %3 - alpha = %4, that is when P(Z &gt; |%2|) is less than alpha = %5, or the two-sided p-value is less than 2 alpha = %6; otherwise NO</translation>
    </message>
    <message>
        <source>alfa nije ceo broj (prozor: %1)</source>
        <translation>alpha is not a whole number (window: %1)</translation>
    </message>
    <message>
        <source>Serija je konstantna: svi susedi su jednaki, pa test nema smisla; prozor ipak racuna svoju statistiku.</source>
        <translation>The series is constant: all neighbours are equal, so the test makes no sense; the window still computes its statistic.</translation>
    </message>
    <message>
        <source>Jednaki susedi (%1) %2; p-vrednosti pretpostavljaju seriju bez jednakih vrednosti.</source>
        <translation>Equal neighbours (%1) %2; the p-values assume a series without equal values.</translation>
    </message>
    <message>
        <source>Rastuci ili Opadajuci (po znaku Rn)</source>
        <translation>Rising or Falling (by the sign of Rn)</translation>
    </message>
    <message>
        <source>se ne broje kao rast</source>
        <translation>do not count as rises</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>nisu tacke zaokreta</source>
        <translation>are not turning points</translation>
    </message>
    <message>
        <source>sve vrednosti su jednake medijani</source>
        <translation>all values are equal to the median</translation>
    </message>
    <message>
        <source>sve vrednosti razlicite od medijane su sa iste strane medijane</source>
        <translation>all values other than the median lie on the same side of the median</translation>
    </message>
    <message>
        <source>varijansa broja nizova je nula</source>
        <translation>the variance of the number of runs is zero</translation>
    </message>
    <message>
        <source>tacna raspodela se racuna za najvise %1 vrednosti iznad i ispod medijane</source>
        <translation>the exact distribution is computed for at most %1 values above and below the median</translation>
    </message>
    <message>
        <source>m nije ceo broj</source>
        <translation>m is not a whole number</translation>
    </message>
    <message>
        <source>m = %1 nije manje od n = %2</source>
        <translation>m = %1 is not less than n = %2</translation>
    </message>
    <message>
        <source>serija je konstantna (varijansa je nula)</source>
        <translation>the series is constant (the variance is zero)</translation>
    </message>
    <message>
        <source>Sezonska: DA</source>
        <translation>Seasonal: YES</translation>
    </message>
    <message>
        <source>Sezonska: NE</source>
        <translation>Seasonal: NO</translation>
    </message>
    <message>
        <source>Trend: NE</source>
        <translation>Trend: NO</translation>
    </message>
    <message>
        <source>Trend: Rastuci</source>
        <translation>Trend: Rising</translation>
    </message>
    <message>
        <source>Trend: Opadajuci</source>
        <translation>Trend: Falling</translation>
    </message>
    <message>
        <source>Obim uzorka (n): %1</source>
        <translation>Sample size (n): %1</translation>
    </message>
    <message>
        <source>Srednja vrednost serije: %1</source>
        <translation>Mean of the series: %1</translation>
    </message>
    <message>
        <source>Min: %1    Max: %2</source>
        <translation>Min: %1    Max: %2</translation>
    </message>
    <message>
        <source>Test tacaka zaokreta, Zn = %1</source>
        <translation>Turning-point test, Zn = %1</translation>
    </message>
    <message>
        <source>Test rasta, Rn = %1</source>
        <translation>Rise test, Rn = %1</translation>
    </message>
    <message>
        <source>Test ciklicnih korelacija, Cm = %1</source>
        <translation>Cyclic correlation test, Cm = %1</translation>
    </message>
    <message>
        <source>red nije upisan, racun se prekinuo greskom</source>
        <translation>the line was not written, the computation stopped with an error</translation>
    </message>
    <message>
        <source>grupisanje ili oscilacija</source>
        <translation>clustering or oscillation</translation>
    </message>
    <message>
        <source>odbacuje se</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>ne odbacuje se</source>
        <translation>not rejected</translation>
    </message>
    <message>
        <source>racuna se...</source>
        <translation>being computed...</translation>
    </message>
    <message>
        <source>Serija</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Test rasta</source>
        <translation>Rise test</translation>
    </message>
    <message>
        <source>Tacke zaokreta</source>
        <translation>Turning points</translation>
    </message>
    <message>
        <source>sezonalnost ili ciklusi</source>
        <translation>seasonality or cycles</translation>
    </message>
    <message>
        <source>Nizovi</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Autokorelacija</source>
        <translation>Autocorrelation</translation>
    </message>
    <message>
        <source>pozitivnih</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>Periodogram (Fisherov g)</source>
        <translation>Periodogram (Fisher&apos;s g)</translation>
    </message>
    <message>
        <source>nema dimenzija</source>
        <translation>no dimensions</translation>
    </message>
    <message>
        <source>z (m = %1)</source>
        <translation>z (m = %1)</translation>
    </message>
    <message>
        <source>Prozor</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Ljung-Box</source>
        <translation>Ljung-Box</translation>
    </message>
    <message>
        <source>Box-Pierce</source>
        <translation>Box-Pierce</translation>
    </message>
    <message>
        <source>Mann-Kendall</source>
        <translation>Mann-Kendall</translation>
    </message>
    <message>
        <source>Cox-Stuart</source>
        <translation>Cox-Stuart</translation>
    </message>
    <message>
        <source>Bartels</source>
        <translation>Bartels</translation>
    </message>
    <message>
        <source>Periodogram</source>
        <translation>Periodogram</translation>
    </message>
    <message>
        <source>BDS</source>
        <translation>BDS</translation>
    </message>
    <message>
        <source>serija je prava linija: posle uklanjanja linearnog trenda ostaje samo greska zaokruzivanja</source>
        <translation>the series is a straight line: once the linear trend is removed, only rounding error is left</translation>
    </message>
    <message>
        <source>Vrh je na najnizoj frekvenciji (k = 1): to ukazuje na trend koji nije linearan ili na vrlo spor talas, a ne na skriveni period.</source>
        <translation>The peak is at the lowest frequency (k = 1): this points to a trend that is not linear or to a very slow wave, not to a hidden period.</translation>
    </message>
</context>
<context>
    <name>formula</name>
    <message>
        <source>ocekuje se operator</source>
        <translation>an operator is expected</translation>
    </message>
    <message>
        <source>ocekuje se broj, promenljiva, funkcija ili zagrada</source>
        <translation>a number, a variable, a function or a parenthesis is expected</translation>
    </message>
    <message>
        <source>posle imena funkcije ocekuje se zagrada</source>
        <translation>a parenthesis is expected after the name of a function</translation>
    </message>
    <message>
        <source>posle ^ ocekuje se broj ili promenljiva</source>
        <translation>a number or a variable is expected after ^</translation>
    </message>
    <message>
        <source>ocekuje se zatvorena zagrada</source>
        <translation>a closing parenthesis is expected</translation>
    </message>
    <message>
        <source>zagrada nije zatvorena</source>
        <translation>the parenthesis is not closed</translation>
    </message>
    <message>
        <source>zatvorena zagrada bez otvorene</source>
        <translation>a closing parenthesis without an opening one</translation>
    </message>
    <message>
        <source>nepoznat znak</source>
        <translation>an unknown character</translation>
    </message>
    <message>
        <source>pogresno napisan broj</source>
        <translation>a wrongly written number</translation>
    </message>
    <message>
        <source>previse ugnezdenih zagrada</source>
        <translation>too many nested parentheses</translation>
    </message>
    <message>
        <source>formula je prazna</source>
        <translation>the formula is empty</translation>
    </message>
</context>
<context>
    <name>series</name>
    <message>
        <source>Red %1: navodnik nije zatvoren do kraja fajla</source>
        <translation>Row %1: a quote is not closed before the end of the file</translation>
    </message>
    <message>
        <source>kolona %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>Kolona %1 ne postoji; tabela ima %2 kolona</source>
        <translation>Column %1 does not exist; the table has %2 columns</translation>
    </message>
    <message>
        <source>Kolona &quot;%1&quot; ne postoji</source>
        <translation>Column &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Red %1, %2: %3</source>
        <translation>Row %1, %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; je prevelik broj</source>
        <translation>&quot;%1&quot; is too large a number</translation>
    </message>
    <message>
        <source>prazna celija</source>
        <translation>empty cell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nije broj</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>Serija moze imati najvise 65535 vrednosti</source>
        <translation>A series can have at most 65535 values</translation>
    </message>
    <message>
        <source>U koloni %1 nema nijednog broja</source>
        <translation>Column %1 holds no number</translation>
    </message>
    <message>
        <source>Tekst tabele je duzi od %1 MB</source>
        <translation>The text of the table is longer than %1 MB</translation>
    </message>
    <message>
        <source>Tabela ima vise od %1 redova</source>
        <translation>The table has more than %1 rows</translation>
    </message>
    <message>
        <source>Tabela ima vise od %1 celija</source>
        <translation>The table has more than %1 cells</translation>
    </message>
    <message>
        <source>Fajl ne sadrzi podatke</source>
        <translation>The file holds no data</translation>
    </message>
    <message>
        <source>Fajl nije ispravan .xlsx ili .ods dokument (%1)</source>
        <translation>The file is not a valid .xlsx or .ods document (%1)</translation>
    </message>
    <message>
        <source>Fajl je zasticen lozinkom ili je u starom formatu .xls; sacuvajte ga kao .xlsx ili .ods bez lozinke</source>
        <translation>The file is protected by a password or is in the old .xls format; save it as .xlsx or .ods without a password</translation>
    </message>
    <message>
        <source>nije zip arhiva ili je nepotpun</source>
        <translation>it is not a zip archive or it is incomplete</translation>
    </message>
    <message>
        <source>nema dela %1</source>
        <translation>the part %1 is missing</translation>
    </message>
    <message>
        <source>deo %1 se ne moze procitati</source>
        <translation>the part %1 cannot be read</translation>
    </message>
    <message>
        <source>Deo %1 fajla je veci od %2 MB kada se raspakuje</source>
        <translation>The part %1 of the file is larger than %2 MB when unpacked</translation>
    </message>
    <message>
        <source>deo %1 se ne moze raspakovati</source>
        <translation>the part %1 cannot be unpacked</translation>
    </message>
    <message>
        <source>deo %1 je ostecen</source>
        <translation>the part %1 is damaged</translation>
    </message>
    <message>
        <source>XML u delu %1: %2</source>
        <translation>XML in the part %1: %2</translation>
    </message>
    <message>
        <source>list bez svog dela</source>
        <translation>a sheet without its part</translation>
    </message>
    <message>
        <source>nepostojeci deljeni tekst</source>
        <translation>a shared text that does not exist</translation>
    </message>
    <message>
        <source>redovi lista nisu po redu</source>
        <translation>the rows of the sheet are out of order</translation>
    </message>
    <message>
        <source>celija van reda</source>
        <translation>a cell outside a row</translation>
    </message>
    <message>
        <source>celije lista nisu po redu</source>
        <translation>the cells of the sheet are out of order</translation>
    </message>
    <message>
        <source>Fajl nije ni .xlsx ni .ods dokument</source>
        <translation>The file is neither an .xlsx nor an .ods document</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; ne postoji</source>
        <translation>Sheet &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>List %1 ne postoji; fajl ima %2 listova</source>
        <translation>Sheet %1 does not exist; the file has %2 sheets</translation>
    </message>
    <message>
        <source>%1 red: %2</source>
        <translation>%1 row: %2</translation>
    </message>
    <message>
        <source>%1 reda: %2</source>
        <translation>%1 rows: %2</translation>
    </message>
    <message>
        <source>%1 redova: %2</source>
        <translation>%1 rows: %2</translation>
    </message>
    <message>
        <source>Fajl je prevelik za uvoz (najvise %1 MB)</source>
        <translation>The file is too large to import (at most %1 MB)</translation>
    </message>
    <message>
        <source>preskocen</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>preskoceno</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>u %1 celija</source>
        <translation>in %1 cells</translation>
    </message>
    <message>
        <source>u %1 celiji</source>
        <translation>in %1 cell</translation>
    </message>
    <message>
        <source>u %1 celije</source>
        <translation>in %1 cells</translation>
    </message>
    <message>
        <source>decimalni zarez %1, decimalna tacka %2</source>
        <translation>decimal comma %1, decimal point %2</translation>
    </message>
    <message>
        <source>decimalna tacka %1, decimalni zarez %2</source>
        <translation>decimal point %1, decimal comma %2</translation>
    </message>
    <message>
        <source>Kolona %1 ne postoji; tabela ima %2 kolonu</source>
        <translation>Column %1 does not exist; the table has %2 column</translation>
    </message>
    <message>
        <source>Kolona %1 ne postoji; tabela ima %2 kolone</source>
        <translation>Column %1 does not exist; the table has %2 columns</translation>
    </message>
    <message>
        <source>List %1 ne postoji; fajl ima %2 list</source>
        <translation>Sheet %1 does not exist; the file has %2 sheet</translation>
    </message>
    <message>
        <source>List %1 ne postoji; fajl ima %2 lista</source>
        <translation>Sheet %1 does not exist; the file has %2 sheets</translation>
    </message>
    <message>
        <source>Ovo nije tekstualni fajl</source>
        <translation>This is not a text file</translation>
    </message>
    <message>
        <source>%1 nije tekstualni fajl</source>
        <translation>%1 is not a text file</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>Slucajna</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Trend + sum</source>
        <translation>Trend + noise</translation>
    </message>
    <message>
        <source>Sinus + sum</source>
        <translation>Sine + noise</translation>
    </message>
    <message>
        <source>Sinus + trend + sum</source>
        <translation>Sine + trend + noise</translation>
    </message>
</context>
<context>
    <name>slc::HelpWindow</name>
    <message>
        <source>Uputstvo</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Sadrzaj</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Nazad</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Napred</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Trazi:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Trazi</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Sledece</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Prethodno</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nije pronadjeno</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>slc::ImportDialog</name>
    <message>
        <source>Kolona %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Tabele (*.csv *.tsv *.txt *.xlsx *.ods)</source>
        <translation>Tables (*.csv *.tsv *.txt *.xlsx *.ods)</translation>
    </message>
    <message>
        <source>Svi fajlovi (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Uvoz podataka</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>Fajl</source>
        <translation>File</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>zarez (,)</source>
        <translation>comma (,)</translation>
    </message>
    <message>
        <source>tacka-zarez (;)</source>
        <translation>semicolon (;)</translation>
    </message>
    <message>
        <source>tabulator</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>razmaci</source>
        <translation>spaces</translation>
    </message>
    <message>
        <source>Razdvajac kolona</source>
        <translation>Column delimiter</translation>
    </message>
    <message>
        <source>tacka (.)</source>
        <translation>point (.)</translation>
    </message>
    <message>
        <source>Decimalni znak</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Prvi red je zaglavlje</source>
        <translation>The first row is a header</translation>
    </message>
    <message>
        <source>Kolona</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>red se preskace</source>
        <translation>the row is skipped</translation>
    </message>
    <message>
        <source>uvoz se prekida</source>
        <translation>the import stops</translation>
    </message>
    <message>
        <source>Prazna ili nebrojna celija</source>
        <translation>Empty or non-numeric cell</translation>
    </message>
    <message>
        <source>Obrni redosled</source>
        <translation>Reverse the order</translation>
    </message>
    <message>
        <source>Pregled</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Datumi u koloni %1 idu od najnovijeg ka najstarijem; obrnut redosled daje seriju od najstarije vrednosti.</source>
        <translation>The dates in column %1 go from the newest to the oldest; the reversed order gives a series from the oldest value.</translation>
    </message>
    <message>
        <source>Prazna celija</source>
        <translation>Empty cell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nije broj</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>Zaglavlje kolone</source>
        <translation>Column header</translation>
    </message>
    <message>
        <source>%1: red %2 se preskace</source>
        <translation>%1: row %2 is skipped</translation>
    </message>
    <message>
        <source>%1: uvoz se prekida u redu %2</source>
        <translation>%1: the import stops at row %2</translation>
    </message>
    <message>
        <source>Bice uvezeno %1 vrednosti</source>
        <translation>%1 values will be imported</translation>
    </message>
    <message>
        <source>; redosled obrnut</source>
        <translation>; order reversed</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Bice uvezena %1 vrednost</source>
        <translation>%1 value will be imported</translation>
    </message>
</context>
<context>
    <name>slc::QtInteraction</name>
    <message>
        <source>Snimi</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ne snimaj</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Otkazi</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>slc::SeriesChartView</name>
    <message>
        <source>Serija</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Sredina</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Kopiraj podatke</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>Kopiraj sliku</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Snimi sliku...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <source>Ceo grafik</source>
        <translation>Whole chart</translation>
    </message>
    <message>
        <source>i = %1   Serija: %2</source>
        <translation>i = %1   Series: %2</translation>
    </message>
    <message>
        <source>   Sredina: %1</source>
        <translation>   Average: %1</translation>
    </message>
    <message>
        <source>Fajl slike ne moze da se napravi: %1</source>
        <translation>The image file cannot be created: %1</translation>
    </message>
    <message>
        <source>Greska pri upisu slike u fajl %1</source>
        <translation>Error writing the image to the file %1</translation>
    </message>
    <message>
        <source>Serija: %1</source>
        <translation>Series: %1</translation>
    </message>
    <message>
        <source>, od %1 do %2</source>
        <translation>, from %1 to %2</translation>
    </message>
    <message>
        <source>; Sredina: %1</source>
        <translation>; Average: %1</translation>
    </message>
</context>
<context>
    <name>slc::TransformDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lambda (procena najvece verodostojnosti):</source>
        <translation>Lambda (maximum likelihood estimate):</translation>
    </message>
</context>
<context>
    <name>transform</name>
    <message>
        <source>Vrednost sa indeksom %1 posle transformacije je prevelik broj</source>
        <translation>The value at index %1 after the transformation is too large a number</translation>
    </message>
    <message>
        <source>Pomak razlika mora biti od %1 do %2</source>
        <translation>The lag of the differences must be from %1 to %2</translation>
    </message>
    <message>
        <source>Red razlika mora biti od %1 do %2</source>
        <translation>The order of the differences must be from %1 to %2</translation>
    </message>
    <message>
        <source>Period sezonskih razlika mora biti od %1 do %2</source>
        <translation>The period of the seasonal differences must be from %1 to %2</translation>
    </message>
    <message>
        <source>Period sezonskih proseka mora biti od %1 do %2</source>
        <translation>The period of the seasonal means must be from %1 to %2</translation>
    </message>
    <message>
        <source>Stepen polinoma mora biti od %1 do %2</source>
        <translation>The degree of the polynomial must be from %1 to %2</translation>
    </message>
    <message>
        <source>k pokretne sredine mora biti od %1 do %2</source>
        <translation>k of the moving average must be from %1 to %2</translation>
    </message>
    <message>
        <source>Lambda mora biti konacan broj</source>
        <translation>Lambda must be a finite number</translation>
    </message>
    <message>
        <source>Razlike sa pomakom %1 reda %2 traze bar %3 vrednosti; serija ima %4</source>
        <translation>Differences with lag %1 of order %2 need at least %3 values; the series has %4</translation>
    </message>
    <message>
        <source>Sezonske razlike sa periodom %1 traze bar %2 vrednosti; serija ima %3</source>
        <translation>Seasonal differences with period %1 need at least %2 values; the series has %3</translation>
    </message>
    <message>
        <source>Logaritam vrednosti %1 (indeks %2) nije definisan; vrednosti moraju biti pozitivne</source>
        <translation>The logarithm of the value %1 (index %2) is not defined; the values must be positive</translation>
    </message>
    <message>
        <source>Box-Cox vrednosti %1 (indeks %2) nije definisan; vrednosti moraju biti pozitivne</source>
        <translation>Box-Cox of the value %1 (index %2) is not defined; the values must be positive</translation>
    </message>
    <message>
        <source>Ocena lambde trazi bar %1 vrednosti; serija ima %2</source>
        <translation>Estimating lambda needs at least %1 values; the series has %2</translation>
    </message>
    <message>
        <source>Lambda se ne moze oceniti za konstantnu seriju</source>
        <translation>Lambda cannot be estimated for a constant series</translation>
    </message>
    <message>
        <source>Linearni trend trazi bar %1 vrednosti; serija ima %2</source>
        <translation>A linear trend needs at least %1 values; the series has %2</translation>
    </message>
    <message>
        <source>Polinomijalni trend stepena %1 trazi bar %2 vrednosti; serija ima %3</source>
        <translation>A polynomial trend of degree %1 needs at least %2 values; the series has %3</translation>
    </message>
    <message>
        <source>Pokretna sredina sa k = %1 trazi bar %2 vrednosti; serija ima %3</source>
        <translation>The moving average with k = %1 needs at least %2 values; the series has %3</translation>
    </message>
    <message>
        <source>Pokretna sredina sa k = %1 se ne moze izracunati: zbir je prevelik broj</source>
        <translation>The moving average with k = %1 cannot be computed: a sum is too large a number</translation>
    </message>
    <message>
        <source>Sezonski proseci sa periodom %1 traze bar %2 vrednosti; serija ima %3</source>
        <translation>Seasonal means with period %1 need at least %2 values; the series has %3</translation>
    </message>
    <message>
        <source>Standardizacija trazi bar %1 vrednosti; serija ima %2</source>
        <translation>Standardising needs at least %1 values; the series has %2</translation>
    </message>
    <message>
        <source>Konstantna serija se ne moze standardizovati</source>
        <translation>A constant series cannot be standardised</translation>
    </message>
    <message>
        <source>Serija je prazna</source>
        <translation>The series is empty</translation>
    </message>
    <message>
        <source>Transformacija &quot;%1&quot;: &quot;%2&quot; nije ceo broj</source>
        <translation>Transformation &quot;%1&quot;: &quot;%2&quot; is not an integer</translation>
    </message>
    <message>
        <source>Transformacija &quot;%1&quot;: &quot;%2&quot; nije broj</source>
        <translation>Transformation &quot;%1&quot;: &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>razlike %1</source>
        <translation>differences %1</translation>
    </message>
    <message>
        <source>razlike %1 reda %2</source>
        <translation>differences %1 of order %2</translation>
    </message>
    <message>
        <source>sezonske razlike %1</source>
        <translation>seasonal differences %1</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>Box-Cox</source>
        <translation>Box-Cox</translation>
    </message>
    <message>
        <source>Box-Cox %1</source>
        <translation>Box-Cox %1</translation>
    </message>
    <message>
        <source>bez linearnog trenda</source>
        <translation>linear trend removed</translation>
    </message>
    <message>
        <source>bez trenda stepena %1</source>
        <translation>trend of degree %1 removed</translation>
    </message>
    <message>
        <source>bez pokretne sredine k = %1</source>
        <translation>moving average k = %1 removed</translation>
    </message>
    <message>
        <source>bez sezonskih proseka %1</source>
        <translation>seasonal means %1 removed</translation>
    </message>
    <message>
        <source>standardizovana</source>
        <translation>standardised</translation>
    </message>
    <message>
        <source>Nepoznata transformacija &quot;%1&quot;</source>
        <translation>Unknown transformation &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Transformacija &quot;%1&quot; ima previse parametara</source>
        <translation>Transformation &quot;%1&quot; has too many parameters</translation>
    </message>
    <message>
        <source>Transformaciji &quot;%1&quot; nedostaje parametar (%1:broj)</source>
        <translation>Transformation &quot;%1&quot; needs a parameter (%1:number)</translation>
    </message>
    <message>
        <source>Lista transformacija ima praznu stavku</source>
        <translation>The list of transformations has an empty item</translation>
    </message>
</context>
</TS>
