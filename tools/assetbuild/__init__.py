"""Turns the editable sources in assets/ into the files the game loads."""
