"""The game's illustrations, one module to a family of pictures."""
