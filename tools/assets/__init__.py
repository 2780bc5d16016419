"""Turns the text sources under sample/ into the application package and the resource pack.

docs/sample-assets.md says how to add each kind of source.
"""
