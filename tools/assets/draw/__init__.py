"""A small vector drawing library over cairo. Units are design points, and y grows downward as in SVG."""
