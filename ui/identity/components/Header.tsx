import { ArrowLeft, Download } from 'lucide-react';
import { exportButtonText } from '../../shell/exportService';
import type { IdentityState } from '../useIdentity';

interface Props {
  identity: IdentityState;
  onDecoration: () => void;
  onWedding: () => void;
}

export default function Header({ identity, onDecoration, onWedding }: Props) {
  const { busy, exportFormat, canExport, exportIdSheet } = identity;
  return (
    <header className="identity-header">
      <div className="identity-brand">
        <span className="identity-mark">▣</span>
        <div>
          <strong>Photos d’identité</strong>
          <small>KADRELLE</small>
        </div>
      </div>
      <button type="button" className="identity-back" onClick={onDecoration}>
        <ArrowLeft size={17} /> Kadrelle
      </button>
      <button type="button" className="identity-back" onClick={onWedding}>
        ❀ Faire-part mariage
      </button>
      <div className="identity-header-right">
        <span />
        <button type="button" className="identity-export" disabled={!canExport} onClick={exportIdSheet}>
          <Download size={17} /> {exportButtonText(busy, exportFormat === 'pdf' ? 'PDF à imprimer' : 'Exporter la feuille')}
        </button>
      </div>
    </header>
  );
}
