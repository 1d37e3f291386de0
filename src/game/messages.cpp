/*
 * Keeps the interface texts in English and French and copies one language at a time into the array
 * that lookups read. Two constant tables feed that array: one numbered by hand, with gaps, and one
 * keyed by Texte, whose row count is checked when compiling. Choosing a language walks both tables
 * and overwrites their slots, so a lookup needs no language argument and gives whichever was
 * copied last. Filling a placeholder goes through the same lookup and works on a copy. The journal
 * builds its lines from these texts, some whole and some as fragments to be joined.
 */
#include "game/messages.h"

namespace {

// A row of the numbered texts. The numbers are not continuous: 21 and 24 to 30 have no row, so
// langage never writes those slots from this table. Some texts are fragments whose outer spaces
// matter, such as 12, which ends in a space, and 15, which begins with one. Texts 33 and 34 stop
// at "L" because the row number comes next; a change to that ending also changes the line built by
// single_line in the journal.
struct Entry {
  // The slot this text takes in texts_, which must lie inside that array. Rows may stand in any
  // order since the slot is given explicitly, but a number used twice would leave the later row's
  // text in place.
  int index;
  // Points to a string literal, which lives as long as the program, so the table owns nothing.
  const char* en;
  // Must be given even when both languages read the same. A row that stopped after the English
  // text would leave this pointer null, and a std::string cannot be built from a null pointer.
  const char* fr;
};

// clang-format off
constexpr Entry table[] = {
    {0,  "New puzzle",                               "Nouvelle grille"},
    {1,  "Clean the grid",                           "Efface la grille"},
    {2,  "Load puzzle",                              "Charger une grille"},
    {3,  "Save puzzle",                              "Sauver la grille"},
    {4,  "Solve puzzle",                             "Résoudre la grille"},
    {5,  "Print puzzle",                             "Imprimer la grille"},
    {6,  "About",                                    "Information"},
    {7,  "Help",                                     "Aide"},
    {8,  "Quit",                                     "Quitter"},
    {9,  "Show bad values",                          "Indiquer les valeurs fausses"},
    {10, "Keep intact the initial grid",             "Protéger la grille initiale"},
    {11, "Verification on the fly",                  "Vérification pas à pas"},
    {12, "Really want to quit ",                     "Voulez-vous vraiment quitter "},
    {13, "Impossible to solve this puzzle",          "Grille impossible à résoudre"},
    {14, "Puzzle completed!! ",                      "Grille terminée!!"},
    {15, " proposed by Quenbrel",                    " proposé par Quenbrel"},
    {16, "Newbie",                                   "Débutant"},
    {17, "Easy",                                     "Facile"},
    {18, "Average",                                  "Moyen"},
    {19, "Hard",                                     "Difficile"},
    {20, "Diabolic",                                 "Diabolique"},
    {22, "Show possible candidates",                 "Affiche possibilités"},
    {23, "Solver stopped!",                          "Résolution interrompu!"},
    {31, "Author",                                   "Auteur"},
    {32, "Sorry, no suggestion anymore to provide!", "Désolé, plus de suggestion à faire!"},
    {33, "Naked single L",                           " Singleton nu L"},
    {34, "Hidden single L",                          " Singleton caché L"},
};
// clang-format on

struct OwnEntry {
  // Picks the slot by its enumerator's value, so rows may stand in any order. Each key from
  // tous_justes up to, but not including, nombre_de_textes needs exactly one row: adding a key in
  // that range without a row here breaks the build. The assertion compares the number of rows, not
  // which keys they carry. These keys share texts_ with the numbered table, so their values must
  // stay clear of the numbers used there.
  Texte key;
  // May hold %1, %2 and %3 where arguments go. Fragments bring only the spaces their callers do
  // not add: chiffre_en is " in " with both, because proof_end joins it directly, while journal_de
  // is a bare "from", because removals() puts the spaces around it.
  const char* en;
  // Needs the same placeholders as the English text, since a caller passes the same arguments
  // whatever the language. Punctuation belongs to the text and not to the formatting code, as
  // French sets a space before a colon or semicolon: journal_motif turns the same step into "Naked
  // pair: L3C4" or "Paire nue : L3C4". Not every entry is a sentence: document_aide names a
  // different file for each language, and virgule is a point in English and a comma in French.
  const char* fr;
};

// clang-format off
constexpr OwnEntry own_texts[] = {
    {Texte::tous_justes,             "Every digit is right.", "Tous les chiffres sont justes."},
    {Texte::aide_introuvable,        "No program could open the help document: %1",
                                     "Aucun programme n'a pu ouvrir l'aide : %1"},
    {Texte::document_aide,           "Sudoku_En.pdf", "Sudoku_Fr.pdf"},
    {Texte::source_fichier,          "The file \"%1\"", "Le fichier « %1 »"},
    {Texte::source_texte_depose,     "The dropped text", "Le texte déposé"},
    {Texte::source_presse_papiers,   "The clipboard", "Le presse-papiers"},
    {Texte::illisible,               "%1 cannot be read: %2", "%1 ne peut pas être lu : %2"},
    {Texte::aucune_grille,           "%1 holds no grid.", "%1 ne contient aucune grille."},
    {Texte::pas_une_grille,          "%1 holds no grid: %2", "%1 ne contient pas une grille : %2"},
    {Texte::ouverture_impossible,    "%1 cannot be opened: %2", "%1 ne peut pas être ouvert : %2"},
    {Texte::trop_grand,              "%1 is too large (%2): no more than %3 of a file is read.",
                                     "%1 est trop grand (%2) : il n'en est lu que %3 au plus."},
    {Texte::taille_mio,              "%1 MiB", "%1 Mio"},
    {Texte::virgule,                 ".", ","},
    {Texte::caractere_ligne,         "the character \"%1\" on line %2 has no meaning in one.",
                                     "le caractère « %1 » de la ligne %2 n'y a pas de sens."},
    {Texte::groupe_ligne,            "the group \"%1\" on line %2 is no cell.",
                                     "le groupe « %1 » de la ligne %2 n'est pas une case."},
    {Texte::cases_en_trop,           "its cells go on past the 81st, on line %1.",
                                     "ses cases continuent au-delà de la 81e, à la ligne %1."},
    {Texte::cases_manquantes,        "it has only %1 cells of 81.", "elle n'a que %1 cases sur 81."},
    {Texte::ligne_etat_illisible,    "its line %1 (#~) does not describe a row of 9 cells.",
                                     "sa ligne %1 (#~) ne décrit pas une rangée de 9 cases."},
    {Texte::lignes_etat,             "it has %1 #~ lines instead of 9.", "il a %1 lignes #~ au lieu de 9."},
    {Texte::ligne_etat_contredit,    "its line %1 (#~) disagrees with its grid on cell L%2 C%3.",
                                     "sa ligne %1 (#~) contredit sa grille pour la case L%2 C%3."},
    {Texte::disque_plein,            "the disk is full.", "le disque est plein."},
    {Texte::inexistant,              "it does not exist", "il n'existe pas"},
    {Texte::pas_un_fichier,          "it is not a regular file", "ce n'est pas un fichier ordinaire"},
    {Texte::sauvegarde_impossible,   "The grid could not be saved to \"%1\": %2",
                                     "La grille n'a pas pu être enregistrée dans « %1 » : %2"},
    {Texte::recueil_une,             "This collection holds %1 puzzle.", "Ce recueil contient %1 grille."},
    {Texte::recueil_plusieurs,       "This collection holds %1 puzzles.", "Ce recueil contient %1 grilles."},
    {Texte::recueil_ligne,           " Line %1 is not one.", " La ligne %1 n'en est pas une."},
    {Texte::recueil_lignes,          " %1 lines are not, the first is line %2.",
                                     " %1 lignes n'en sont pas, la première est la ligne %2."},
    {Texte::recueil_numero,          " Which number do you want to open?", " Quel numéro ouvrir ?"},
    {Texte::separateur_en_tete,      ": ", " : "},
    {Texte::en_tete_auteur,          "Author", "Auteur"},
    {Texte::en_tete_description,     "Description", "Description"},
    {Texte::en_tete_commentaire,     "Comment", "Commentaire"},
    {Texte::en_tete_date,            "Date", "Date"},
    {Texte::en_tete_source,          "Source", "Source"},
    {Texte::en_tete_niveau,          "Level", "Niveau"},
    {Texte::en_tete_adresse,         "Address", "Adresse"},
    {Texte::solveur_non_lance,       "The external solver %1 could not be started: the grid was not solved.",
                                     "Le solveur externe %1 n'a pas pu être lancé : la grille n'a pas été résolue."},
    {Texte::solveur_arrete,          "The external solver %1 stopped abnormally: the grid was not solved.",
                                     "Le solveur externe %1 s'est arrêté anormalement : la grille n'a pas été résolue."},
    {Texte::solveur_inutilisable,    "The external solver %1 gave no usable answer (81 digits): the grid was not solved.",
                                     "Le solveur externe %1 n'a pas donné de réponse utilisable (81 chiffres) : la grille n'a pas été résolue."},
    {Texte::echange_impossible,      "The exchange files of the external solver could not be written: the grid was not solved.",
                                     "Les fichiers d'échange du solveur externe n'ont pas pu être écrits : la grille n'a pas été résolue."},
    {Texte::pas_d_imprimante,        "No printer is installed: the grid was not printed.",
                                     "Aucune imprimante n'est installée : la grille n'a pas été imprimée."},
    {Texte::erreur_imprimante,       "The printer reported an error: the grid was not printed.",
                                     "L'imprimante a signalé une erreur : la grille n'a pas été imprimée."},
    {Texte::menu_annuler,            "Undo", "Annuler"},
    {Texte::menu_retablir,           "Redo", "Rétablir"},
    {Texte::menu_copier,             "Copy", "Copier"},
    {Texte::menu_coller,             "Paste", "Coller"},
    {Texte::menu_tout_selectionner,  "Select all", "Tout sélectionner"},
    {Texte::menu_effacer_marques,    "Clear the marks of the selected cells", "Effacer les marques des cases choisies"},
    {Texte::menu_effacer_toutes_marques, "Clear all marks", "Effacer toutes les marques"},
    {Texte::menu_remplir_marques,    "Fill the marks with the candidates", "Remplir les marques avec les candidats"},
    {Texte::menu_nettoyer_marques,   "Remove a placed digit's marks", "Retirer les marques d'un chiffre placé"},
    {Texte::separateur_coup,         " ", " : "},
    {Texte::journal_titre,           "Hint log", "Journal des indices"},
    {Texte::sans_solution_chiffres,  "This grid has no solution any more. Digits that differ from the solution:",
                                     "Cette grille n'a plus de solution. Chiffres différents de la solution :"},
    {Texte::chiffre_en,              " in ", " en "},
    {Texte::entree_bloquante,        "This grid has no solution any more: one of your entries breaks every solution of the puzzle.",
                                     "Cette grille n'a plus de solution : une de vos entrées rend impossible toute solution de la grille."},
    {Texte::contradiction,           "The hints stop here: cell %1 has no candidate left.",
                                     "Les indices s'arrêtent ici : la case %1 n'a plus aucun candidat."},
    {Texte::journal_motif,           ":", " :"},
    {Texte::journal_retire,          "; removes ", " ; retire "},
    {Texte::journal_de,              "from", "de"},
    {Texte::journal_accepte,         ": accepted", " : accepté"},
    {Texte::journal_refuse,          ": declined", " : refusé"},
    {Texte::journal_sur,             " on ", " sur "},
    {Texte::journal_place,           "; places ", " ; place "},
    {Texte::journal_sans_candidat,   " ⇒ %1 has no candidate", " ⇒ %1 n'a plus de candidat"},
    {Texte::journal_sans_place,      " ⇒ no place for %1", " ⇒ plus de place pour %1"},
    {Texte::journal_ligne,           "row", "ligne"},
    {Texte::journal_colonne,         "column", "colonne"},
    {Texte::journal_carre,           "box", "carré"},
    {Texte::parole_ligne,            "Row ", "Ligne "},
    {Texte::parole_colonne,          ", column ", ", colonne "},
    {Texte::parole_deux_points,      ": ", " : "},
    {Texte::parole_indice,           ", clue", ", indice"},
    {Texte::parole_faux,             ", wrong", ", faux"},
    {Texte::parole_vide,             "empty", "vide"},
    {Texte::parole_marques,          "marks", "marques"},
    {Texte::pave_chiffre,            "Digit %1: %2 left to place", "Chiffre %1 : encore %2 à placer"},
    {Texte::pave_complet,            "Digit %1: all nine placed", "Chiffre %1 : les neuf sont placés"},
    {Texte::pave_effacer,            "Clear the cell", "Effacer la case"},
    {Texte::pave_marques,            "Pencil marks instead of digits", "Marques au lieu des chiffres"},
    {Texte::pave_pause,              "Pause (the grid is hidden)", "Pause (la grille est cachée)"},
    {Texte::pave_reprendre,          "Resume the game", "Reprendre la partie"},
    {Texte::records_titre,           "Finished games", "Parties terminées"},
    {Texte::records_parties,         "games", "parties"},
    {Texte::records_meilleur,        "best time", "meilleur temps"},
    {Texte::records_median,          "median time", "temps médian"},
    {Texte::records_sans_aide,       "Without hints", "Sans aide"},
    {Texte::records_avec_aides,      "With hints", "Avec aides"},
    {Texte::partie_reprise,          "Game resumed where you left it.", "Partie reprise là où vous l'aviez laissée."},
    {Texte::partie_mise_de_cote,     "The saved game could not be read; it is set aside as \"%1\".",
                                     "La partie enregistrée était illisible ; elle est mise de côté dans « %1 »."},
    {Texte::partie_pas_mise_de_cote, "The saved game cannot be read and could not be set aside; it will not be overwritten.",
                                     "La partie enregistrée est illisible et n'a pas pu être mise de côté ; elle ne sera pas écrasée."},
    {Texte::partie_non_gardee,       "The game could not be saved: %1", "La partie n'a pas pu être enregistrée : %1"},
    {Texte::voile_pause,             "Paused\nClick or press P to resume", "Pause\nCliquez ou appuyez sur P pour reprendre"},
    {Texte::menu_records,            "Finished games", "Parties terminées"},
    {Texte::menu_pause,              "Pause", "Pause"},
    {Texte::menu_eclairer_unites,    "Light up the cell's row, column and box", "Éclairer la ligne, la colonne et le carré de la case"},
    {Texte::menu_eclairer_chiffre,   "Light up the cell's digit and its marks", "Éclairer le chiffre de la case et ses marques"},
    {Texte::menu_encadrer_fautes,    "Frame the digits in red", "Encadrer les chiffres en rouge"},
    {Texte::menu_temps,              "Show the time", "Afficher le temps"},
    {Texte::bulle_temps,             "Time spent on this grid", "Temps passé sur la grille"},
    {Texte::terminee_en,             "in %1", " en %1"},
    {Texte::nom_suggestion,          "Give a hint", "Faire une suggestion"},
    {Texte::journal_repetition,      "Again: ", "De nouveau : "},
    {Texte::petit_indice,            "Nudge", "Petit indice"},
    {Texte::entrainement,            "Practice", "Entraînement"},
    {Texte::indice_ligne,            "in row %1", "dans la ligne %1"},
    {Texte::indice_colonne,          "in column %1", "dans la colonne %1"},
    {Texte::indice_carre,            "in box %1", "dans le carré %1"},
    {Texte::indice_lignes,           "in rows %1", "dans les lignes %1"},
    {Texte::indice_colonnes,         "in columns %1", "dans les colonnes %1"},
    {Texte::indice_carres,           "in boxes %1", "dans les carrés %1"},
    {Texte::liste_et,                " and ", " et "},
    {Texte::indice_singleton_nu,     "Naked single", "Singleton nu"},
    {Texte::indice_singleton_cache,  "Hidden single", "Singleton caché"},
    {Texte::proposer_avance,         "Go on with the advanced techniques (chains, forcing chains)?",
                                     "Continuer avec les techniques avancées (chaînes, chaînes de forçage) ?"},
};
// clang-format on
// One entry a key, from the first of the program's own texts to the last.
static_assert(std::size(own_texts) ==
              std::size_t(Texte::nombre_de_textes) - std::size_t(Texte::tous_justes));

}  // namespace

// The match is exact and case-sensitive: "Fr" selects French, while any other code, "fr" and "FR"
// included, falls back to English without an error.
Langue langue_de(std::string_view code) { return code == "Fr" ? Langue::fr : Langue::en; }

// Can be called again to switch language, because every slot that has a row is overwritten and
// nothing of the former language stays in those slots. Strings already built from the old texts do
// not change and have to be built again. Journal steps keep cells and digits instead of finished
// sentences, so their lines can be made anew after a switch.
void Messages::langage(Langue langue) {
  // Any value other than fr counts as English, the same choice technique_name makes in the
  // journal, so names and texts agree when both are given the same language.
  const bool french = langue == Langue::fr;
  // Slots whose number has no row, such as 21, keep whatever they held.
  for (const Entry& e : table) texts_[std::size_t(e.index)] = french ? e.fr : e.en;
  // Runs second, so if a key ever had the same value as a number in the first table, the text
  // written here would win.
  for (const OwnEntry& e : own_texts) texts_[std::size_t(e.key)] = french ? e.fr : e.en;
}

// Puts one argument into a text. With "L5C5", journal_sans_candidat becomes " ⇒ L5C5 has no
// candidate" in English. Other placeholders stay in the result: "%1 cannot be read: %2" still ends
// in %2 afterwards.
std::string Messages::fill(Texte key, std::string_view arg) const {
  // A copy, because the replacement below would otherwise use up the stored text's placeholder and
  // the next call would find none.
  std::string text = (*this)[key];
  // Finds the first "%1" only, so a text that repeated it would keep the second one as it is. In
  // "in row %1" it is found at position 7.
  const std::size_t at = text.find("%1");
  // The check matters because replace throws std::out_of_range when given npos. Without a
  // placeholder the text comes back unchanged and the argument is dropped. The 2 is the length of
  // "%1"; the argument can be of any length, and a "%1" inside it is not expanded again.
  if (at != std::string::npos) text.replace(at, 2, arg);
  return text;
}
