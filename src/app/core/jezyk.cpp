/*
 * When the model's language is 1, puts the Polish captions of the program's windows into English
 * as they appear, and keeps Qt's own wording in the chosen language. Po_angielsku looks a text up
 * whole in the table of whole texts, then in a cache of earlier results, and otherwise replaces
 * each listed phrase inside it, longest phrases first, storing the outcome. Tlumacz_okien installs
 * itself as an application-wide event filter. On a window's Show it rewrites the texts of the
 * window and all its children; on any other widget's Show or Paint it rewrites that widget's own
 * texts, always through Po_angielsku. Brzmi_po_polsku tells whether a text still looks Polish,
 * from a Polish letter or a listed Polish word.
 */
#include "app/core/jezyk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <algorithm>
#include <vector>

#include "core/model.h"

namespace app {

namespace {

// One Polish text and the English that replaces it, both UTF-8 literals that are turned into
// QString when the dictionary is built.
struct Para {
    const char* pl;
    const char* en;
};

// Texts that are replaced only as a whole (short words that could stand
// inside another text).
const Para CALE[] = {
    {"Anuluj", "Cancel"},
    {"Koniec", "Quit"},
    {"Oblicz", "Compute"},
    {"Powrót", "Back"},
    {"Wróć", "Back"},
    {"Jedno", "One"},
    {"Dwa", "Two"},
    {"Belka", "Beam"},
    {"Błąd", "Error"},
    {"Logo", "Logo"},
    {"Drukuj", "Print"},
    {"Drukuj…", "Print…"},
    {"Zapisz", "Save"},
    {"Nagłówki", "Headings"},
    {"Podgląd", "Detail"},
    {"Komentarz", "Comment"},
    {"Odśwież", "Refresh"},
    {"Zrezygnuj", "Cancel"},
    {"Dalej", "Next"},
    {"Nazwa", "Name"},
    {"Profil", "Section"},
    {"Rodzina", "Family"},
    {"Rozmiar", "Size"},
    {"Stal", "Steel"},
    {"Zadanie", "Task"},
    {"inna", "other"},
    {"Przegub", "Pinned"},
    {"Zamocowanie", "Fixed"},
    {"Moment A (od strony końca a)", "Moment A (end a side)"},
    {"Moment B (od strony końca b)", "Moment B (end b side)"},
    {"Płaszczyzna", "Plane"},
    {"Długość", "Length"},
    {"Moment bezwładności", "Second moment of area"},
    {"Siła osiowa", "Axial force"},
    {"Odcinek górny", "Upper segment"},
    {"Odcinek dolny", "Lower segment"},
    {"Wybierz:", "Choose:"},
    {"Skręcanie", "Torsion"},
    {"Zwichrzenie", "Lateral-torsional buckling"},
    {"Zwichrzenie (LT)", "Lateral-torsional buckling (LT)"},
    {"Obciążenie", "Load"},
    {"Przepraszamy!", "Sorry!"},
    {"Rura", "Tube"},
    {"&Rura", "&Tube"},
    {"Wysoki", "Tall"},
    {"Kratownica", "Lattice"},
    {"Wielogałęziowy", "Multi-chord"},
    {"Normalny", "Standard"},
    {"Pocieniony", "Thin-walled"},
    {"Ekonomiczny", "Economic"},
    {"Równoległościenny", "Parallel-flange"},
    {"Kątownik", "Angle"},
    {"Dwuteownik", "I-section"},
    {"Ceownik", "Channel"},
    {"UWAGA", "WARNING"},
    {"UWAGA!", "WARNING!"},
    {"UWAGA:", "WARNING"},
    {"Uwaga", "Warning"},
    {"W Y N I K I", "R E S U L T S"},
};

// Phrases replaced wherever they stand, the longest first.
const Para FRAZY[] = {
    // Messages of the number fields and of the refusals.
    {"Podany ciąg znaków nie tworzy liczby", "The text typed is not a number"},
    {"Przyjęto wartość ZERO", "ZERO taken"},
    {"Puste pole", "Empty field"},
    {"Inny błąd", "Other error"},
    {"Nie można zapisać pliku ", "Cannot write the file "},
    {"Nie można zapisać rysunku ", "Cannot write the picture "},
    {"Nie można odczytać pliku ", "Cannot read the file "},
    {"nie można utworzyć pliku ", "cannot create the file "},
    {"nie można zastąpić pliku ", "cannot replace the file "},
    {"błąd zapisu pliku ", "error writing the file "},
    {" nie jest zwykłym plikiem", " is not a plain file"},
    {"Brak pliku tekstów ", "Missing text file "},
    {"Plik tekstów ", "The text file "},
    {"Brak pliku katalogu profili ", "Missing section catalogue file "},
    {"Brak pliku indeksu katalogu ", "Missing catalogue index file "},
    {"Brak pliku katalogu ", "Missing catalogue file "},
    {"Brak pliku ustawień Vqsys.cfg w folderze programu.",
     "The settings file Vqsys.cfg is missing from the program folder."},
    {"Przyjęto ustawienia domyślne.", "The default settings were taken."},
    {"Plik ustawień Vqsys.cfg jest niepełny lub uszkodzony (wiersze: ",
     "The settings file Vqsys.cfg is incomplete or damaged (lines: "},
    {"Dla tych pozycji przyjęto wartości domyślne.", "Default values were taken for these entries."},
    {"Nie można zapisać pliku ustawień Vqsys.cfg:", "Cannot write the settings file Vqsys.cfg:"},
    {"Poprzedni plik pozostał bez zmian; do ponownego uruchomienia programu nie będzie to już zgłaszane.",
     "The previous file is unchanged; this is not reported again until the program is restarted."},
    {"Skręcanie!", "Torsion!"},
    {"Poza zakresem tej wersji programu", "Out of scope of this program version"},
    {"Poza zakresem PN-EN 1993-1-3", "Out of scope of PN-EN 1993-1-3"},
    {"Słup dwuodcinkowy: odcinek górny i dolny o różnych przekrojach",
     "Stepped column: an upper and a bottom segment of different sections"},
    {"PN-EN 1993-1-3nie przewiduje czystego zginania rury okrągłej",
     "PN-EN 1993-1-3 does not provide for pure bending of a circular tube"},
    {"PN-EN 1993-1-3nie przewiduje czystego zginania tego profilu",
     "PN-EN 1993-1-3 does not provide for pure bending of this section"},
    {"Wpisana wartość nie jest liczbą - popraw pole i spróbuj ponownie",
     "The value typed is not a number - correct the field and try again"},

    // Main window and section properties.
    {"Zacznij numerację drukowanych stron od", "Number the printed pages from"},
    {"Quorzel  - Właściwości przekroju", "Quorzel  - Section properties"},
    {"(suma wskaźników gałęzi)", "(sum of the chords' moduli)"},

    // User steel and logo.
    {"Stal użytkownika", "User steel"},
    {"Stal uzytkownika", "User steel"},
    {"Nazwa materiału", "Material name"},
    {"Granica plastyczności fy musi być większa od zera.", "The yield strength fy must be greater than zero."},
    {"Zmiana logo", "Change the logo"},
    {"1. Nowe logo musi być w formacie *.bmp", "1. The new logo must be a *.bmp file"},
    {"2. Umieść plik z nowym logo w katalogu, programu Quorzel",
     "2. Put the file of the new logo in the folder of Quorzel"},
    {"3. W pole poniżej wpisz nazwę logo np. \"Superfirma.bmp\"",
     "3. Type the logo's file name below, e.g. \"Superfirma.bmp\""},
    {"4. W pola obok wpisz  poziomy", "4. Type in the fields beside it the horizontal"},
    {" i pionowy wymiar nowego logo ", " and vertical size of the new logo "},
    {"Można je określić np. we właściwościach obrazu", "You can find them e.g. in the picture's properties"},
    {"w dowolnym programie graficznym", "in any graphics program"},
    {"W arkuszu wyników logo zostanie automatycznie przeskalowane",
     "On the results sheet the logo is scaled automatically"},
    {"do wymiaru pola 2 x 2 cm", "to a box of 2 x 2 cm"},
    {"Nie ma takiego pliku ", "There is no such file "},
    {" nie jest obrazem", " is not a picture"},
    {"Za mały wymiar poziomy", "The horizontal size is too small"},
    {"Za mały wymiar pionowy", "The vertical size is too small"},
    {"Wybrane logo zostanie umieszczone na wynikach", "The chosen logo will be put on the results"},

    // Results window, titles, comment.
    {"Wyczyść wiersz", "Clear the line"},
    {"Edycja nagłówków", "Headings editor"},
    {"Drukuj na drukarce domyślnej", "Print on the default printer"},
    {"Drukuj po wybraniu drukarki", "Choose a printer and print"},
    {"Zapisz wyniki jako PDF i SVG", "Save the results as PDF and SVG"},
    {"Zapisz wyniki jako", "Save the results as"},
    {"Powrót do okna danych", "Back to the input window"},
    {"Zmień nagłówki wydruku", "Edit the printout headings"},
    {"Dopisz komentarz do wyników", "Add a comment to the results"},
    {"Zakończ program", "End the program"},
    {"Wyniki zapisano w pliku", "The results were saved in"},
    {"Program Ostrik nie wykonał zadania.", "The renderer Ostrik did not complete the job."},
    {"Nie zostawił stron podglądu.", "It left no preview pages."},
    {"Kontynuacja...", "Continue..."},
    {"Kontynuacja..", "Continue.."},
    {"Kontymuacja...", "Continue..."},

    // Buckling-length dialog and the frame dialogs.
    {"Quorzel - Smukłość elementu", "Quorzel - Member slenderness"},
    {"Długość wyboczeniowa (y) [mm]", "Buckling length (y) [mm]"},
    {"Długość wyboczeniowa (z) [mm]", "Buckling length (z) [mm]"},
    {"Długość pręta (y) [mm]", "Member length (y) [mm]"},
    {"Długość pręta (z) [mm]", "Member length (z) [mm]"},
    {"Przechyłowy element ramy", "Member of a sway frame"},
    {"Nieprzechyłowy element ramy", "Member of a non-sway frame"},
    {"Względem osi y'", "About axis y'"},
    {"Względem osi z'", "About axis z'"},
    {"tj. z płaszcz. YZ", "i.e. out of plane YZ"},
    {"tj. z płaszcz. XZ", "i.e. out of plane XZ"},
    {"Długość skrętna [mm]", "Torsional length [mm]"},
    {"wg PN Zał.1 p.3.2 dla podparcia widełkowego można przyjąć 1.0",
     "for a fork support 1.0 may be taken (PN Annex 1 cl. 3.2)"},
    {"Sztywność elementu ramy", "Stiffness of the frame member"},
    {"Ile rygli na końcu 1 (górnym)", "Girders at end 1 (top)"},
    {"Ile rygli na końcu 2 (dolnym)", "Girders at end 2 (bottom)"},
    {"Określ liczbę rygli na końcu 1 (górnym) elementu", "Give the number of girders at end 1 (top) of the member"},
    {"Określ liczbę rygli na końcu 2 (dolnym) elementu", "Give the number of girders at end 2 (bottom) of the member"},
    {"Element ramy", "Frame member"},
    {"Elementy ramy", "Frame members"},
    {"Określenie momentu bezwładności rygla", "Second moment of area of the girder"},
    {"Jeszcze nie działa! Przepraszamy!", "Not available yet. Sorry!"},
    {"Obrót o 90 stopni", "Turned by 90 degrees"},
    {".. w stosunku do obecnego położenia", ".. from the present position"},
    {"Usztywnienia elementu ramy", "Girders of the frame member"},
    {"Długość rygla [mm]", "Girder length [mm]"},
    {"Moment bezwładności rygla [cm⁴]", "Girder second moment of area [cm⁴]"},
    {"Podparcie drugiego końca rygla", "Support of the girder's far end"},
    {"Wskaż sposób podparcia drugiego końca rygla", "Choose the support of the girder's far end"},
    {"Zła długość rygla", "Wrong girder length"},
    {"Zły moment bezwładności rygla", "Wrong second moment of area of the girder"},
    {"Pierwszy rygiel", "First girder"},
    {"Drugi rygiel", "Second girder"},
    {"Słup dwuodcinkowy", "Stepped column"},
    {"Smukłość odcinka GÓRNEGO", "Slenderness of the UPPER segment"},
    {"Smukłość odcinka DOLNEGO", "Slenderness of the LOWER segment"},
    {"ODCINEK GÓRNY", "UPPER SEGMENT"},
    {"ODCINEK DOLNY", "LOWER SEGMENT"},
    {"Określ długość wyboczeniową pręta", "Give the member's buckling length"},
    {"Długość pręta musi być większa od zera", "The member length must be greater than zero"},
    {"Współczynnik długości wyboczeniowej nie może być ujemny", "The effective-length factor must not be negative"},
    {"Rozstaw stężeń musi być większy od zera", "The restraint spacing must be greater than zero"},
    {"Długość zwichrzenia musi być większa od zera", "The lateral-torsional buckling length must be greater than zero"},

    // Lateral-torsional buckling dialogs.
    {"Rozstaw stężeń L", "Restraint spacing L"},
    {"Długość zwichrzenia L", "Lateral-torsional buckling length L"},
    {"Rozstaw stężeń ", "Restraint spacing "},
    {"Płaszczyzna zginania XZ (wokół osi Y)", "Bending plane XZ (about axis Y)"},
    {"Belka bez stężeń", "Beam without restraints"},
    {"Stężenie ryglami", "Beam restrained laterally"},
    {"Musisz wybrać przypadek usztywnienia!", "Choose the restraint case!"},
    {"Momenty zginające w płaszczyżnie xz (względem osi y)", "Bending moments in plane xz (about axis y)"},
    {"Momenty zginające w płaszczyźnie xz (względem osi y)", "Bending moments in plane xz (about axis y)"},
    {"Moment przęsłowy", "Span moment"},
    {"Bez obciążenia", "No load"},
    {"Obciążenie równomierne", "Uniform load"},
    {"Obciązenie skupione", "Point load"},
    {"Obciążenie skupione", "Point load"},
    {"Sprawdź przekroje na obu końcach", "Check the sections at both ends"},
    {"Wróć i zdefiniuj inaczej zadanie", "Go back and define the task anew"},
    {"Quorzel - Zginanie bez ściskania", "Quorzel - Bending without compression"},
    {"Przekrój klasy 4", "Cross-section class 4"},

    // The girder chooser and the built-up choosers.
    {"Wybierz profil dla elementu wielogałęziowego", "Choose the section of the built-up member"},
    {"Wybierz profil dla rygla", "Choose the section of the girder"},
    {"Wybierz profil dla spawanego elementu", "Choose the section of the welded member"},
    {"Wybierz typ ceowników", "Choose the kind of channels"},
    {"Wybierz typ dwuteowników", "Choose the kind of I-sections"},
    {"Musisz wybrać profil!", "You have to choose a section!"},
    {"Musisz wskazać typ przekroju", "You have to choose a kind of section"},
    {"(użyj menu Przekrój)", "(use the menu Section)"},
    {"I-Pocien.", "Thin-walled I"},
    {"inne HE", "other HE"},
    {"Belka ciągła", "Continuous beam"},
    {"Wymiary przekraczają dopuszczalny zakres", "The dimensions exceed the allowed range"},
    {"&Przekrój", "&Section"},
    {"&Walcowany", "&Rolled"},
    {"&Dwuteownik", "&I-section"},
    {"&Ceownik", "&Channel"},
    {"&Normalny", "&Standard"},
    {"&Pocieniony", "&Thin-walled"},
    {"&Ekonomiczny", "&Economic"},
    {"&Równoległościenny", "&Parallel-flange"},
    {"&Teowy", "&Tee"},
    {"&Kątownik", "&Angle"},
    {"&Spawany", "&Welded"},
    {"Równoram. PN/DIN/EN", "Equal PN/DIN/EN"},
    {"Równoram. PN/EN", "Equal PN/EN"},
    {"Równoram. ASTM", "Equal ASTM"},
    {"Równoram. DIN/EN", "Equal DIN/EN"},
    {"Nierównor. PN/EN", "Unequal PN/EN"},
    {"Nierówn. ASTM", "Unequal ASTM"},
    {"Równoram.", "Equal"},
    {"Nierównoram.", "Unequal"},
    {"BS-równoległościenne", "BS parallel-flange"},
    {"BS-szerokostopowe", "BS wide-flange"},
    {"ASTM lub JIS", "ASTM or JIS"},
    {"Kątownik równoram. ASTM", "Equal angle ASTM"},
    {"Kątownik równor. PN/DIN/EN", "Equal angle PN/DIN/EN"},
    {"Kątownik równor. DIN/EN", "Equal angle DIN/EN"},
    {"Kątownik nierównoram.", "Unequal angle"},
    {"Kątownik nierównor. ASTM", "Unequal angle ASTM"},
    {"Kątownik nierównoramienny ASTM", "Unequal angle ASTM"},
    {"Ponieważ w Polsce wg ASTM produkowany jest tylko L127x75x9",
     "As the only ASTM angle made in Poland is L127x75x9"},
    {"(oznacz. calowe 5x3x5/16) jest on umieszczony na końcu", "(5x3x5/16 in inches), it stands at the end of"},
    {"listy kątowników nierównoramiennych wg PN (EN)", "the list of unequal angles to PN (EN)"},
    {"Ceownik równoległościenny", "Parallel-flange channel"},
    {"Ceownik normalny", "Standard channel"},
    {"Ceownik pocieniony", "Thin-walled channel"},
    {"Ceownik ekonomiczny", "Economic channel"},
    {"Ceownik spawany", "Welded channel"},
    {"Ceownik walcowany", "Rolled channel"},
    {"Dwuteownik normalny", "Standard I-section"},
    {"Dwuteownik pocieniony", "Thin-walled I-section"},
    {"Dwuteownik spawany", "Welded I-section"},
    {"Dwuteownik walcowany", "Rolled I-section"},
    {"Dwuteownik IPE specj.", "IPE special"},
    {"Dwuteownik ", "I-section "},
    {"Dwut. ", "I-section "},
    {"Rura prostokątna", "Rectangular tube"},
    {"Rura okrągła", "Circular tube"},
    {"Skrzynka z ", "Box of "},
    {"Rura z ceowników ", "Tube of channels "},
    {"Rura z dwuteowników ", "Tube of I-sections "},
    {"Krzyżak z ", "Cross of "},
    {"4-gałęz. z rur kwadratowych", "4 chords of square tubes"},
    {"2-gałęziowy z dwuteown. spaw.", "2 chords of welded I-sections"},
    {"3-gałęziowy z dwuteown. spaw.", "3 chords of welded I-sections"},
    {"3-gałęziowy z rur ", "3 chords of tubes "},
    {"4-gałęziowy z rur", "4 chords of tubes"},
    {"2-gałęziowy z ", "2 chords of "},
    {"3-gałęziowy z ", "3 chords of "},
    {"4-gałęziowy z ", "4 chords of "},
    {"Średnica D[mm]", "Diameter D[mm]"},
    {"Grubość ścianki t[mm]", "Wall thickness t[mm]"},
    {"Wysokość profilu h[mm]", "Section depth h[mm]"},
    {"Wysokość przekroju h[mm]", "Section depth h[mm]"},
    {"Szerokość półki górnej bf[mm]", "Top flange width bf[mm]"},
    {"Grubość półki górnej tf[mm]", "Top flange thickness tf[mm]"},
    {"Szerokość półki dolnej bf2[mm]", "Bottom flange width bf2[mm]"},
    {"Grubość półki dolnej tf2[mm]", "Bottom flange thickness tf2[mm]"},
    {"Szerokość półki bf[mm]", "Flange width bf[mm]"},
    {"Grubość półki tf[mm]", "Flange thickness tf[mm]"},
    {"Grubość środnika tw[mm]", "Web thickness tw[mm]"},
    {"Szerokość półek bf[mm]", "Flange width bf[mm]"},
    {"Grubość półek tf[mm]", "Flange thickness tf[mm]"},
    {"Szerokość skrzynki b[mm]", "Box width b[mm]"},
    {"Grubość środników tw[mm]", "Web thickness tw[mm]"},
    {"Szerokość profilu bf[mm]", "Section width bf[mm]"},
    {"Grubość ścianek tf[mm]", "Wall thickness tf[mm]"},
    {"Promień wewnętrzny r[mm]", "Inner radius r[mm]"},
    {"Wysokość h [mm]", "Depth h [mm]"},
    {"Grubość t [mm]", "Thickness t [mm]"},
    {"Wybierz ", "Choose "},

    // The beam tool.
    {"Belka wieloprzęsłowa: DANE", "Continuous beam: DATA"},
    {"Długość całkowita belki", "Total length of the beam"},
    {"Zmień lewy koniec", "Change the left end"},
    {"Zmień prawy koniec", "Change the right end"},
    {"Dodaj podporę pośrednią", "Add an intermediate support"},
    {"Usuń podporę pośrednią", "Remove an intermediate support"},
    {"Dodaj siłę", "Add a force"},
    {"Dodaj obc. ciągłe", "Add a distributed load"},
    {"Dodaj moment zgin.", "Add a bending moment"},
    {"Usuń/edytuj siłę", "Remove/edit a force"},
    {"Usuń/edytuj obciążenie ciągłe", "Remove/edit a distributed load"},
    {"Usuń/edytuj moment", "Remove/edit a moment"},
    {"Podaj długość belki!", "Give the length of the beam!"},
    {"Dodanie siły", "Add a force"},
    {"Dodanie momentu", "Add a moment"},
    {"Dodanie ociążenia ciągłego", "Add a distributed load"},
    {"Dodanie obciążenia ciągłego", "Add a distributed load"},
    {"Siła nr ", "Force no. "},
    {"Moment nr ", "Moment no. "},
    {"Obc. ciągłe nr ", "Distributed load no. "},
    {"Siła charakterystyczna P =", "Characteristic force P ="},
    {"Char. moment M =", "Characteristic moment M ="},
    {"Współczynnik obciążenia =", "Load factor ="},
    {"Współczynnik obciążenia ", "Load factor "},
    {"Położenie a =", "Position a ="},
    {"Odległość a =", "Distance a ="},
    {"mm (od lewego końca belki)", "mm (from the beam's left end)"},
    {"Siła obliczeniowa P", "Design force P"},
    {"Moment obliczeniowy M", "Design moment M"},
    {"Obciążenie obliczeniowe q1 = ", "Design load q1 = "},
    {"Obciążenie obliczeniowe q2 = ", "Design load q2 = "},
    {"Obciążenie charakter. qa =", "Characteristic load qa ="},
    {"Podane położenie siły jest poza belką!", "The force's position is outside the beam!"},
    {"Podane położenie momentu jest poza belką!", "The moment's position is outside the beam!"},
    {"Podany początek obciążenia jest poza belką!", "The load's start is outside the beam!"},
    {"Podany koniec obciążenia jest poza belką!", "The load's end is outside the beam!"},
    {"Źle podane położenie obciążenia (x1 musi byc na lewo od x2)",
     "Wrong position of the load (x1 must lie left of x2)"},
    {"Współczynnik obciążenia poza przedziałem <0.1 .. 2.0>", "Load factor outside <0.1 .. 2.0>"},
    {"Obciążenia q1 i q2 muszą mieć jednakowe zwroty", "The loads q1 and q2 must act the same way"},
    {"Edycja lub usuwanie sił", "Edit or remove forces"},
    {"Edycja lub usuwanie momentów", "Edit or remove moments"},
    {"Edycja lub usuwanie obciążeń ciągłych", "Edit or remove distributed loads"},
    {"Edycja lub usuwanie", "Edit or remove"},
    {"P charakt. [kN]", "P char. [kN]"},
    {"M charakt. [kNm]", "M char. [kNm]"},
    {"qa char. [kN/m]", "qa char. [kN/m]"},
    {"wsp. obc.", "load f."},
    {"P obl. [kN]", "P design [kN]"},
    {"M obl. [kNm]", "M design [kNm]"},
    {"qa obl. [kN/m]", "qa design [kN/m]"},
    {"qb obl. [kN/m]", "qb design [kN/m]"},
    {"Możesz zmienić położenie i wielkość siły oraz wielkość współczynnika obc.",
     "You can change the position and size of a force and its load factor."},
    {" Aby usunąć siłę przypisz jej wartość zero.", " To remove a force, give it the value zero."},
    {"Możesz zmienić położenie i wielkość momentu lun wielkość współczynnika obc. . Aby  usunąć ",
     "You can change the position and size of a moment and its load factor. To remove a "},
    {"moment przypisz mu wartość zero.", "moment, give it the value zero."},
    {"Możesz zmienić położenie i wielkość obciążenia oraz wielkość współczynnika obc. Aby usunąć ",
     "You can change the position and size of a load and its load factor. To remove a "},
    {"obc. podaj qa = qb = 0.", "load, give qa = qb = 0."},
    {" poza zakresem ", " outside "},
    {"stoi poza belką.", "stands outside the beam."},
    {"jest poza belką.", "is outside the beam."},
    {"Początek obciążenienia ", "The start of load "},
    {"Koniec obciążenienia ", "The end of load "},
    {"Usuwanie podpory pośredniej", "Remove an intermediate support"},
    {"Podaj numer usuwanej podpory pośredniej", "Give the number of the intermediate support to remove"},
    {"Dodawanie podpory pośredniej", "Add an intermediate support"},
    {"Podaj odległośc podpory od lewego końca belki [mm]", "Give the support's distance from the beam's left end [mm]"},
    {"Powrót do danych belki", "Back to the beam data"},
    {"Drukuj raport na drukarce domyślnej", "Print the report on the default printer"},
    {"Drukuj raport po wybraniu drukarki", "Choose a printer and print the report"},
    {"Zapisz raport jako PDF i SVG", "Save the report as PDF and SVG"},
    {"Zmień nagłówki raportu", "Edit the report headings"},
    {"Podgląd szczegółów", "Detail view"},
    {"Funkcja podglądu szczegółów jeszcze nie jest czynna", "The detail view is not available yet"},
    {"Wykresy momentów zginających, sił poprzecznych  i ugięć:",
     "Diagrams of bending moments, shear forces and deflections:"},
    {"Raport zapisano w pliku", "The report was saved in"},
    {"Reakcje:", "Reactions:"},
    {"Podpora poza końcem belki!", "The support lies beyond the end of the beam!"},
    {"Nie ma takiej podpory", "There is no such support"},
    {"Ta podpora byłaby za blisko innej podpory lub końca wspornika!",
     "This support would be too close to another support or to the cantilever's end!"},
    {"Dla podpory na końcu pręta użyj przycisku <Zmień lewy koniec>",
     "For a support at the end of the beam use the button <Change the left end>"},
    {"Dla podpory na końcu pręta użyj przycisku <Zmień prawa koniec>",
     "For a support at the end of the beam use the button <Change the right end>"},
    {"Wystąpiło dzielenie przez zero - sprawdź dane", "Division by zero - check the data"},

    // Single words and short phrases, last.
    {"Moment bezwładności", "Second moment of area"},
    {"Płaszczyzna xz", "Plane xz"},
    {"Płaszczyzna xy", "Plane xy"},
    {"Obciążenie", "Load"},
    {"Siła ", "Force "},
    {"plik ", "file "},
    {"Plik ", "File "},
};

// The two tables in the form the lookup needs, built once: whole texts in a hash for an exact
// match, phrases in a vector whose order is the order of replacement, and a cache of finished
// results.
struct Slownik {
    // Keys are complete captions. A text found here takes its value at once, and no phrase
    // replacement is applied to it.
    QHash<QString, QString> cale;
    // Pairs of Polish phrase and English text, put longest first by the constructor below.
    std::vector<std::pair<QString, QString>> frazy;
    // Mutable because the dictionary is reached only through a const reference, yet Po_angielsku
    // adds to this cache. It is keyed by the original text and also holds texts that came out
    // unchanged.
    mutable QHash<QString, QString> gotowe;
    Slownik() {
        // QHash::insert keeps the last value of a repeated key, so a Polish text listed twice in
        // CALE would take its later English.
        for (const Para& p : CALE) cale.insert(QString::fromUtf8(p.pl), QString::fromUtf8(p.en));
        for (const Para& p : FRAZY) frazy.emplace_back(QString::fromUtf8(p.pl), QString::fromUtf8(p.en));
        // The longest Polish phrase comes first, so a phrase is replaced whole before a shorter
        // phrase inside it can split it; for example, "Siła obliczeniowa P" becomes "Design force
        // P" before "Siła " is tried. Length is counted in UTF-16 units. stable_sort keeps the
        // tables' order among phrases of equal length, so of two such phrases the one listed first
        // is tried first.
        std::stable_sort(frazy.begin(), frazy.end(),
                         [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }
};

const Slownik& slownik() {
    // Built on the first call and reused for the program's life, so the tables are converted and
    // sorted only once.
    static const Slownik s;
    return s;
}

// Polish words that carry no Polish letter, as whole words.
const QRegularExpression& slowa_polskie() {
    // Each alternative counts only as a whole word between \b boundaries, and case matters, which
    // is why "UWAGA" and "Uwaga" both stand in the list. For example, "Dane" is found in "Dane
    // belki" but not in "Danes".
    static const QRegularExpression r(
        QStringLiteral("\\b(Anuluj|Powrot|Wroc|Odswiez|Zadanie|inna|Sprawdzenie|elementu|przekroju|Dane|Belka|"
                       "Koniec|Wybierz|Podaj|Dodaj|Drukuj|Zapisz|UWAGA|Uwaga|Okreslenie|plaszczyznie|Sily|"
                       "uzytkownika|Stal|Nazwa|Rodzina|Rozmiar|Rura|Dwuteownik|Ceownik|Kratownica|Przegub|"
                       "Zamocowanie|Jedno|Dwa|Kontynuacja|Kontymuacja|Oblicz|Plik|pliku|Brak|jest|nie|lub|oraz|"
                       "musi|Wysoki|Normalny|Pocieniony|Ekonomiczny|Teowy|Spawany|Walcowany|Wielogaleziowy|"
                       "Przekroj|Podglad|Komentarz|Naglowki|Dalej|Zrezygnuj|Profilowane|ramy|Skrzynka|"
                       "Zwichrzenie|Obliczenia|testowe|Sprawdz|Popraw|Wpisz|dla|przez|inne|Pocien|Zivo|Dovedad)\\b"));
    return r;
}

// A text counts as Polish at its first Polish letter, without the rest of it being looked at.
bool ma_litere_polska(const QString& t) {
    // Both the lower-case and upper-case form of each Polish letter, so either case counts.
    static const QString litery = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    for (QChar c : t)
        if (litery.contains(c)) return true;
    return false;
}

// Puts one text into English in place; false when it stays as it is.
bool zmien(QString& t) {
    // An empty text is skipped before the lookup, so it is never looked up or cached.
    if (t.isEmpty()) return false;
    const QString n = Po_angielsku(t);
    // Returning false when nothing changed lets callers skip the setter. Because the filter runs
    // on every Paint, a text already in English is then not written again on each repaint.
    if (n == t) return false;
    t = n;
    return true;
}

void przetlumacz_akcje(QWidget* w) {
    // Each action's text and tool tip, descending into its submenu; a submenu is itself a widget,
    // so its actions are reached by the same recursion.
    for (QAction* a : w->actions()) {
        QString t = a->text();
        if (zmien(t)) a->setText(t);
        // After the text is set, an action with no tool tip of its own reports its new text
        // without ampersands, for example "Tube" from "&Tube". That comes back unchanged, so no
        // tool tip is set.
        t = a->toolTip();
        if (zmien(t)) a->setToolTip(t);
        if (a->menu()) przetlumacz_akcje(a->menu());
    }
}

// One widget's own texts, not its children's.
void przetlumacz_widzet(QWidget* w) {
    QString t = w->toolTip();
    if (zmien(t)) w->setToolTip(t);
    if (w->isWindow()) {
        t = w->windowTitle();
        if (zmien(t)) w->setWindowTitle(t);
    }
    // The first class that matches picks the one caption handled, so each widget has one kind of
    // text changed. A QLineEdit keeps its typed text, and only its placeholder is changed.
    if (auto* b = qobject_cast<QMessageBox*>(w)) {
        t = b->text();
        if (zmien(t)) b->setText(t);
        t = b->informativeText();
        if (zmien(t)) b->setInformativeText(t);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        t = l->text();
        if (zmien(t)) l->setText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        t = b->text();
        if (zmien(t)) b->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        t = g->title();
        if (zmien(t)) g->setTitle(t);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Every item of a combo box, list or tab bar is put through separately, so an entry such
        // as "Rodzina" is matched as a whole text.
        for (int i = 0; i < c->count(); ++i) {
            t = c->itemText(i);
            if (zmien(t)) c->setItemText(i, t);
        }
    } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < lw->count(); ++i) {
            t = lw->item(i)->text();
            if (zmien(t)) lw->item(i)->setText(t);
        }
    } else if (auto* tb = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tb->count(); ++i) {
            t = tb->tabText(i);
            if (zmien(t)) tb->setTabText(i, t);
        }
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        t = e->placeholderText();
        if (zmien(t)) e->setPlaceholderText(t);
    }
    // Actions are handled for every kind of widget, after its own caption, which reaches menus and
    // the tool tips of toolbar actions.
    przetlumacz_akcje(w);
}

}  // namespace

QString Po_angielsku(const QString& tekst) {
    const Slownik& s = slownik();
    // The whole-text table is tried first and wins. For example, "Moment bezwładności" stands in
    // both tables: on its own it is found whole, and inside a longer caption it is replaced as a
    // phrase.
    if (auto it = s.cale.constFind(tekst); it != s.cale.constEnd()) return *it;
    // The cache is asked only after the whole-text table misses, so it only ever holds results of
    // phrase replacement.
    if (auto it = s.gotowe.constFind(tekst); it != s.gotowe.constEnd()) return *it;
    QString w = tekst;
    // Phrases act in order on the text as already changed, each replacing all of its occurrences.
    // For example, "Nie można odczytać pliku X" becomes "Cannot read the file X" before the
    // shorter "plik " is tried, and by then "plik " no longer occurs. A text containing no listed
    // phrase comes out unchanged.
    for (const auto& [pl, en] : s.frazy)
        if (w.contains(pl)) w.replace(pl, en);
    // The cache stops growing at 4096 entries. New texts after that are still translated, but
    // afresh on every call.
    if (s.gotowe.size() < 4096) s.gotowe.insert(tekst, w);
    return w;
}

bool Brzmi_po_polsku(const QString& tekst) {
    // Either test alone is enough; a text with neither a Polish letter nor a listed word counts as
    // not Polish.
    return ma_litere_polska(tekst) || slowa_polskie().match(tekst).hasMatch();
}

void Przetlumacz_okno(QWidget* okno) {
    // The window first, then every descendant widget, since findChildren searches recursively by
    // default.
    przetlumacz_widzet(okno);
    for (QWidget* w : okno->findChildren<QWidget*>()) przetlumacz_widzet(w);
}

Tlumacz_okien::Tlumacz_okien(const core::Model& model, QObject* rodzic) : QObject(rodzic), model_(model) {
    // Installed on the application, so the filter sees the events of every object, not only those
    // of its parent.
    qApp->installEventFilter(this);
}

Tlumacz_okien::~Tlumacz_okien() {
    qApp->removeEventFilter(this);
    // The filter and the Qt translator are removed here; the translator object is a child of this
    // one and is freed with it.
    if (qt_) QCoreApplication::removeTranslator(qt_);
}

void Tlumacz_okien::Ustaw_jezyk_qt() {
    // Any language other than 1 is taken as Polish (0).
    const int j = model_.jezyk == 1 ? 1 : 0;
    // jezyk_qt_ records the catalogue last chosen, so a repeat call for the same language does
    // nothing.
    if (j == jezyk_qt_) return;
    jezyk_qt_ = j;
    // The previous translator is removed and freed before a new one is loaded, so at most one
    // translator of this object is installed at a time.
    if (qt_) {
        QCoreApplication::removeTranslator(qt_);
        delete qt_;
        qt_ = nullptr;
    }
    // Qt's own wording (file dialogs, standard buttons, the overwrite
    // question) from the translations the system ships.
    auto* t = new QTranslator(this);
    // The folder where the installed Qt keeps its translation files; "qtbase_en" or "qtbase_pl" is
    // looked for there.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // When the catalogue cannot be loaded, the new translator is freed and qt_ stays null, so Qt
    // shows its untranslated wording. Because jezyk_qt_ already holds the language, a later call
    // for the same language does not try again.
    if (t->load(j == 1 ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_pl"), folder)) {
        QCoreApplication::installTranslator(t);
        qt_ = t;
    } else {
        delete t;
    }
}

bool Tlumacz_okien::eventFilter(QObject* o, QEvent* e) {
    // Every path returns false, so each event still reaches its widget and the filter only
    // rewrites texts. The language is read at each event, so a switch to English takes effect from
    // the next show or paint.
    if (model_.jezyk != 1 || !o->isWidgetType()) return false;
    const auto typ = e->type();
    // Show catches a widget as it appears, and Paint catches a text set later while it is on
    // screen.
    if (typ != QEvent::Show && typ != QEvent::Paint) return false;
    // The static cast rests on the isWidgetType test above.
    auto* w = static_cast<QWidget*>(o);
    // The main window sets its own captions in both languages.
    if (w->window()->objectName() == QLatin1String("VqConfig")) return false;
    // A window being shown is put into English whole. Any other Show, and every Paint, changes
    // only that widget's own texts, which for texts already done costs only a lookup each.
    if (typ == QEvent::Show && w->isWindow()) Przetlumacz_okno(w);
    else przetlumacz_widzet(w);
    return false;
}

}  // namespace app
