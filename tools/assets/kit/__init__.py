"""The pictures of the UI kit: cards, chips, icons and the trimmings of the controls."""
