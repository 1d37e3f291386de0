// A 9x9 grid control in the terms the program is written in: a current cell (the anchor of the
// selection) and a selection end, and per-cell text, background, text colour and font size.
// It draws its own thin cell lines and the thick box lines, so they are always visible.
#pragma once

#include <QColor>
#include <QTableWidget>
#include <functional>

struct Cellule {
  int row, col;  // 0-based
  friend bool operator==(Cellule a, Cellule b) { return a.row == b.row && a.col == b.col; }
};

class GridView : public QTableWidget {
  Q_OBJECT

 public:
  // cell_pixels: width and height of every cell; points: the grid's own font size.
  GridView(int cell_pixels, double points, bool selectable, QWidget* parent);

  QString text(int row, int col) const;
  void set_text(int row, int col, const QString& text);
  QColor background(int row, int col) const;
  void set_background(int row, int col, const QColor& colour);
  void reset_background(int row, int col);  // back to the grid's own white
  QColor text_colour(int row, int col) const;
  void set_text_colour(int row, int col, const QColor& colour);
  double font_size(int row, int col) const;
  void set_font_size(int row, int col, double points);

  // Makes the cell current and the selection that cell alone.
  void set_current(int row, int col);
  // Current cell (the anchor) and selection end, as the program's grid knows them.  Qt's own
  // current index is the moving end, and a selected range is normalised, so the anchor is
  // recovered as the corner of the range opposite the moving end.
  Cellule current() const;
  Cellule selection_end() const;
  void select_range(Cellule anchor, Cellule end);

  void redraw();

  // Sees every key pressed in the grid first; returns true when it took the key.  The keys it
  // leaves move the current cell and the selection as usual.
  void set_key_handler(std::function<bool(QKeyEvent*)> handler) {
    key_handler_ = std::move(handler);
  }

  // While one is alive the grid neither repaints nor signals; the grid appears at once at the end.
  // Moving the current cell costs Qt a selection change, so inside a batch only the last cell
  // made current is applied, when the batch ends or when the current cell is asked for.
  class Batch {
   public:
    explicit Batch(GridView& grid);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    GridView& grid_;
    bool updates_were_enabled_;
    bool signals_were_blocked_;
  };

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTableWidgetItem& at(int row, int col) const;
  void apply_pending_current() const;

  int cell_pixels_;
  int batches_ = 0;
  mutable bool current_pending_ = false;
  Cellule pending_current_{0, 0};
  std::function<bool(QKeyEvent*)> key_handler_;
};
