#pragma once

/// The engine's types, for a header that names them without needing their definitions.
namespace engine {

// app
class Application;
class Engine;

// figure
class Figure;
struct FigureDescription;
class FigureLibrary;

// graphics
class DrawList;
class FontCache;
class FrameCache;
class OutlineFont;
struct SpriteFrame;
class Texture;
class TextureCache;

// scene
class Node;
class Stage;

// system
class Assets;
class File;
struct HttpResponse;
class MainQueue;
class Random;
struct Services;

// tilemap
struct MapObject;
class TileLayer;
class TileMap;

// widgets
class TableView;
class TextBox;

}  // namespace engine
