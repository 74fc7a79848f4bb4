#pragma once
// A rate list as a statistics office gives it: ';' parts the fields, ',' is the decimal mark,
// the newest date comes first, and one rate is missing. The import dialog's and the window's
// import tests read it, as tests/app/commandline/data/kurs.csv holds it for the command line.
inline constexpr char kRates[] = "Datum;Kurs;Promena\r\n"
                                 "08.01.2024;117,21;0,03\r\n"
                                 "05.01.2024;117,18;-0,02\r\n"
                                 "04.01.2024;n/a;0\r\n"
                                 "03.01.2024;117,20;0,05\r\n"
                                 "02.01.2024;117,15;0,02\r\n"
                                 "01.01.2024;117,13;-0,01\r\n";
