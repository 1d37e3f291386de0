// The two grids as views of the game model: a table model over the game (the playing grid or
// the candidate grid), and a view in the terms the program is written in: a current cell (the
// anchor of the selection) and a selection end.  The view draws its own thin cell lines and the
// thick box lines, so they are always visible.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>
#include <functional>

#include "game/game_model.h"
#include "game/highlights.h"
#include "io/grid_drawing.h"

enum class GridKind { playing_view, candidate_view };

// The program's typeface at a size in points.
QFont arial(double points);

// What a cell shows, read from the game: its text, background, text colour and font.
class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The pencil marks an empty cell of the playing grid shows, and those of them that clash with
  // a placed digit, as bits 1..9; what the playing grid lights up around the current cell (a
  // Tint, the marks of the current digit, the sign of a red digit); whether a cell of the playing
  // grid is framed as part of a pattern; the candidates of the candidate grid marked as taken by
  // the step shown, bits 1..9.
  enum Role {
    MarksRole = Qt::UserRole,
    ClashRole,
    TintRole,
    DigitMarksRole,
    ConflictSignRole,
    FramedRole,
    RemovedRole
  };

  // points: the grid's own font size.
  GridModel(const GameModel& game, GridKind grid, double points, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The game changed: every cell is drawn again.
  void refresh();
  // The grid drawn at `zoom` times its own size: every font follows.
  void set_zoom(double zoom);
  QFont grid_font() const { return arial(zoom_ * points_); }
  double points() const { return points_; }  // the grid's own font size, at a zoom of 1
  // What the playing grid lights up; nothing for a picture of the grid.
  void set_highlights(HighlightOptions options) { highlights_ = options; }
  HighlightOptions highlights() const { return highlights_; }

 private:
  QString text(int row, int col) const;
  unsigned shown_marks(int row, int col) const;
  QColor background(int row, int col) const;
  QColor text_colour(int row, int col) const;
  QFont font(int row, int col) const;

  const GameModel& game_;
  GridKind grid_;
  double points_;
  double zoom_ = 1;
  HighlightOptions highlights_;
};

class GridView : public QTableView {
  Q_OBJECT

 public:
  // cell_pixels: width and height of every cell.
  GridView(GridModel* model, int cell_pixels, bool selectable, QWidget* parent);

  // What a cell shows, as drawn.
  QString text(int row, int col) const;
  unsigned shown_marks(int row, int col) const;
  QColor background(int row, int col) const;
  QColor text_colour(int row, int col) const;
  double font_size(int row, int col) const;

  // Every cell this many pixels wide and high.
  void set_cell_pixels(int pixels);

  // Where a cell lies on the screen.
  QRect screen_rect(int row, int col) const;

  // Makes the cell current and the selection that cell alone.
  void set_current(int row, int col);
  // Current cell (the anchor) and selection end.  Qt's own current index is the moving end, and
  // a selected range is normalised, so the anchor is recovered as the corner of the range
  // opposite the moving end.
  CellPos current() const;
  CellPos selection_end() const;
  void select_range(CellPos anchor, CellPos end);

  void redraw();

  // Sees every key pressed in the grid first; returns true when it took the key.  The keys it
  // leaves move the current cell and the selection as usual.
  void set_key_handler(std::function<bool(QKeyEvent*)> handler) {
    key_handler_ = std::move(handler);
  }
  // The chain drawn over the candidates, read at each paint.
  void set_chain(std::function<const std::vector<ChainLink>&()> chain) { chain_ = std::move(chain); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QVariant at(int row, int col, int role) const;

  QPointF candidate_point(int n, int d) const;

  int cell_pixels_;
  std::function<bool(QKeyEvent*)> key_handler_;
  std::function<const std::vector<ChainLink>&()> chain_;
};
