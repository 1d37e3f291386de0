// The keys of the texts the program shows in the player's language, for the modules that name a
// text without holding the table (game/messages.h).
#pragma once

// The table's slots by what they say; the numbers are the slots' places in the table, where 21
// and 24..30 stay empty.
enum class Texte {
  nouvelle_grille = 0,
  efface_grille = 1,
  charger = 2,
  sauver = 3,
  resoudre = 4,
  imprimer = 5,
  information = 6,
  aide = 7,
  quitter = 8,
  valeurs_fausses = 9,
  proteger = 10,
  verification = 11,
  question_quitter = 12,
  impossible = 13,
  terminee = 14,
  credit = 15,
  niveau_debutant = 16,  // the five level names follow one another
  niveau_facile = 17,
  affiche_possibilites = 22,
  resolution_interrompue = 23,
  auteur = 31,
  plus_de_suggestion = 32,
  singleton_nu = 33,
  singleton_cache = 34,
  // The program's own texts; %1 and %2 stand for what the text is completed with.
  tous_justes = 35,
  aide_introuvable,  // %1 the help document
  document_aide,     // the help document's file name
  source_fichier,    // %1 the path
  source_texte_depose,
  source_presse_papiers,
  illisible,            // %1 the source, %2 why
  aucune_grille,        // %1 the source
  pas_une_grille,        // %1 the source, %2 why
  ouverture_impossible,  // %1 the source, %2 why
  trop_grand,            // %1 the source, %2 its size, %3 the most of a file that is read
  taille_mio,            // %1 a number of mebibytes
  virgule,               // the decimal separator
  caractere_ligne,       // %1 the character, %2 its line
  groupe_ligne,          // %1 the group, %2 its line
  cases_en_trop,         // %1 the line
  cases_manquantes,      // %1 the number of cells
  ligne_etat_illisible,  // %1 the line
  lignes_etat,           // %1 their number
  ligne_etat_contredit,  // %1 the line, %2 the row, %3 the column
  disque_plein,
  inexistant,
  pas_un_fichier,
  sauvegarde_impossible,  // %1 the path, %2 why
  recueil_une,             // %1 the number of puzzles, 1
  recueil_plusieurs,       // %1 the number of puzzles
  recueil_ligne,           // %1 the line that holds no puzzle
  recueil_lignes,          // %1 the number of lines that hold no puzzle, %2 the first
  recueil_numero,
  separateur_en_tete,     // between a header line's name and what it says
  en_tete_auteur,         // the names of the header lines #A #D #C #B #S #L #U
  en_tete_description,
  en_tete_commentaire,
  en_tete_date,
  en_tete_source,
  en_tete_niveau,
  en_tete_adresse,
  solveur_non_lance,     // %1 the solver program
  solveur_arrete,        // %1 the solver program
  solveur_inutilisable,  // %1 the solver program
  echange_impossible,
  pas_d_imprimante,
  erreur_imprimante,
  menu_copier_image,  // the playing grid as a picture
  menu_copier_image_double,
  menu_enregistrer_image,
  menu_enregistrer_image_double,
  menu_imprimer_nouvelles,
  combien_nouvelles,              // %1 the level
  image_non_enregistree,          // %1 the path, %2 why
  demonstration_exporter,         // the journal window's button
  demonstration_impossible,       // the puzzle has no solution
  demonstration_non_enregistree,  // %1 the path, %2 why
  document_non_dessine,           // why a document could not be saved
  demonstration_titre,            // the walkthrough's pages
  techniques_necessaires,
  singletons_seulement,
  indices_sans_technique,
  indices_sans_candidat,
  solution_titre,
  plusieurs_solutions,
  etape_de_nouveau,      // before a step found again
  grille_numero,         // %1 its number
  grille_sans_solution,  // after its number
  recueil_titre,         // a booklet's title
  menu_annuler,
  menu_retablir,
  menu_copier,
  menu_coller,
  menu_tout_selectionner,
  menu_effacer_marques,
  menu_effacer_toutes_marques,
  menu_remplir_marques,
  menu_nettoyer_marques,
  separateur_coup,  // between Undo or Redo and the move it names
  journal_titre,
  sans_solution_chiffres,  // followed by the digits to blame
  chiffre_en,              // between a digit and its cell
  entree_bloquante,
  contradiction,  // %1 the cell
  journal_motif,  // after a technique's name
  journal_retire,
  journal_de,
  journal_accepte,
  journal_refuse,
  journal_sur,            // between an advanced technique's name and its digit
  journal_place,          // before the digit an advanced step places
  journal_sans_candidat,  // %1 the cell a proof empties
  journal_sans_place,     // %1 the digit a proof leaves without a place, before its unit
  journal_ligne,          // the three kinds of unit follow one another
  journal_colonne,
  journal_carre,
  // What a screen reader hears of a cell: "Row 3, column 4: 5, clue".
  parole_ligne,
  parole_colonne,
  parole_deux_points,
  parole_indice,
  parole_faux,
  parole_vide,
  parole_marques,
  // The digit pad.
  pave_chiffre,            // %1 the digit, %2 how many are left to place
  pave_complet,            // %1 the digit
  pave_effacer,
  pave_marques,
  pave_pause,
  pave_reprendre,
  // The record of finished games.
  records_titre,
  records_parties,
  records_meilleur,
  records_median,
  records_sans_aide,
  records_avec_aides,
  // The kept game, the clock and the highlights.
  partie_reprise,
  partie_mise_de_cote,     // %1 the file it was renamed to
  partie_pas_mise_de_cote,
  partie_non_gardee,       // %1 why
  records_mis_de_cote,     // %1 why it cannot be read, %2 the file it was renamed to
  records_laisses,         // %1 why it cannot be read
  records_non_ecrits,      // %1 why
  plus_de,                 // %1 a size: why a file cannot be read
  choix_illisibles,        // %1 the settings file, %2 why it cannot be read
  choix_non_ecrits,
  autre_fenetre,           // a second window, which keeps no game in progress
  voile_pause,
  menu_records,
  menu_pause,
  menu_eclairer_unites,
  menu_eclairer_chiffre,
  menu_encadrer_fautes,
  menu_temps,
  bulle_temps,
  terminee_en,             // %1 the time, after the completion message
  nom_suggestion,          // the hint button's accessible name
  journal_repetition,  // before a step found again
  petit_indice,        // the graduated hint's command
  entrainement,        // the practice menu
  indice_ligne,        // %1 a row: where a step's pattern lies
  indice_colonne,      // %1 a column
  indice_carre,        // %1 a box
  indice_lignes,       // %1 a list of rows
  indice_colonnes,     // %1 a list of columns
  indice_carres,       // %1 a list of boxes
  liste_et,            // before the last item of a list
  indice_singleton_nu,
  indice_singleton_cache,
  proposer_avance,     // after the chain gives up: go on with the advanced techniques?
  hints_several_solutions,  // before the first hint on a grid with more than one solution
  filtre_images,       // the file types of a saved picture, as a file dialog's filter
  filtre_pdf,          // the file type of a PDF document
  raison_plus_de_place,   // the system's reasons a file could not be read or written
  raison_introuvable,
  raison_permission,
  raison_lecture_seule,
  raison_pas_un_dossier,
  raison_est_un_dossier,
  grille_plusieurs_solutions,  // the clues have several solutions: no puzzle
  indices_sans_solution,       // the clues have no solution
  parole_candidats,            // what a screen reader says before a cell's candidates
  nom_grille_jeu,              // the grids' accessible names
  nom_grille_candidats,
  composee_aucune,             // a puzzle of the player's own: its digits have no solution
  composee_une,                // one
  composee_plusieurs,          // several
  menu_composer,               // the command that starts a puzzle of the player's own
  jouer_composee,              // the command that makes it the game
  journal_imbrique,    // after an advanced step's proof that holds facts in brackets
  nombre_de_textes     // not a text: how many there are; new keys go above
};
