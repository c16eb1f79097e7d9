#pragma once
// Precompiled for the view: the Qt headers every widget file includes.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>
