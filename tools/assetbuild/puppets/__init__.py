"""Cut-out puppets: from a rigged drawing and poses to the files of docs/skeleton-format.md."""
