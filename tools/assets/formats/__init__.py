"""Writers of the file formats that the client reads."""
