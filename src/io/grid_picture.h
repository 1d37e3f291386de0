// Pictures of a grid, drawn by the grid drawing: an image at a multiple of the screen's
// resolution, and the bytes of a PNG or an SVG file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "io/grid_drawing.h"

enum class PictureFormat { png, svg };

// The grid over `logical` pixels of the screen, at `ratio` image pixels each.
QImage grid_image(const GridDrawing& grid, QSize logical, qreal ratio);
QByteArray grid_file_bytes(const GridDrawing& grid, QSize logical, qreal ratio,
                           PictureFormat format);
